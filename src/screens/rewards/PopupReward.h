#pragma once

#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"
#include "screens/offer/DailyOfferManager.h"
#include "screens/rewards/DailyRewardType.h"
#include "screens/rewards/FlyingReward.h"

/// Shows one gift or purchase, flies it to the wallet and closes by itself.
class PopupReward : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* countTxt MEMBER _countTxt)
    Q_PROPERTY(QQuickItem* panel MEMBER _panel)
    Q_PROPERTY(QQuickItem* coinReward MEMBER coinReward)
    Q_PROPERTY(QQuickItem* keyReward MEMBER keyReward)
    Q_PROPERTY(QQuickItem* energyReward MEMBER energyReward)

public:
    /// `complete`, whose owner must outlive the scene, runs exactly once: when the icon arrives, or at once when the
    /// flight is cut short. The game's own rewards are in the wallet before they are shown, and pass none.
    void Initialized(DailyRewardType type, int count, Callback<> complete);
    /// The same for a gift of the daily offer, whose flight is heard only as it sets off.
    void Initialized(const DailyOfferManager::DailyConfig& config, Callback<> complete);

protected:
    void FillUIElementsInfo() override;

private:
    /// The picture that shows one kind of reward, and the icon that flies from it.
    struct SpriteReward
    {
        DailyRewardType Type;
        QQuickItem* Sprite;
        RewardIcon Icon;
    };

    /// False for a type that has no picture, which does not fly.
    bool ShowReward(DailyRewardType type, int count, Callback<> complete);
    Routine ShowAndClose();

    Label* _countTxt = nullptr;
    QQuickItem* _panel = nullptr;
    QQuickItem* coinReward = nullptr;
    QQuickItem* keyReward = nullptr;
    QQuickItem* energyReward = nullptr;
};
