#pragma once

#include "data/user/UserStorage.h"
#include "framework/constants/GameEnums.h"
#include "framework/navigation/UIBase.h"
#include "screens/game/SidePanel.h"

#include <QQmlComponent>

class GameManager;
class MatchManager;

/// The screen around the board of a match: the two sides with their clocks, the buttons and the announcements.
class UIBaseGame : public UIBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnReStep MEMBER BtnReStep)
    Q_PROPERTY(Button* btnBoost MEMBER BtnBoost)
    Q_PROPERTY(Button* btnSubMenu MEMBER BtnSubMenu)
    Q_PROPERTY(Button* btnShare MEMBER BtnShare)
    Q_PROPERTY(Button* btnSettings MEMBER BtnSettings)
    Q_PROPERTY(Button* btnShopCoin MEMBER btnShopCoin)
    Q_PROPERTY(Button* btnShopEnergy MEMBER btnShopEnergy)
    /// Its text is the view's name.
    Q_PROPERTY(Button* viewButton MEMBER UIViewButton)
    Q_PROPERTY(Label* boostCount MEMBER UIBoostCount)
    Q_PROPERTY(Label* priceHelp MEMBER txtPriceHelp)
    Q_PROPERTY(SidePanel* player MEMBER _player)
    Q_PROPERTY(SidePanel* engine MEMBER _engine)
    Q_PROPERTY(QQmlComponent* checkEffect MEMBER CheckEffect)
    Q_PROPERTY(QQmlComponent* checkmateEffect MEMBER CheckmateEffect)
    Q_PROPERTY(QQmlComponent* patEffect MEMBER PatEffect)
    Q_PROPERTY(QQuickItem* parrentEffect MEMBER ParrentEffect)

public:
    /// Asks whether to leave the match.
    void Back() override;
    /// The device's back key: the same as Back.
    void BackNativeButton() { Back(); }
    /// Turns the screen's rotation flag over.
    void OnRotation() { isRotate = !isRotate; }

protected:
    void InitUIHandlers() override;
    void FillUIElementsInfo() override;

private:
    // UIBaseGame.cpp: what the screen shows
    Routine WaitForMatch();
    void FollowMatch();
    void UpdateStateGameScene();
    void Instance_TimeChangePlayer(PlayerType side, int seconds);
    void Instance_MoveChangePlayer(PlayerType side, int moves);
    /// The match itself ends on a flag, and the screen follows its end.
    void Instance_TimeIsUp(PlayerType /*side*/) {}
    void ChangeState();
    void ShowViewName();
    void ShowEffect(QQmlComponent* effect);
    void SetPlayerName();
    void UpdateUserInfo();
    Routine LoadAvatar();
    void UpdateBoosterCount();
    QString Text(const QString& key) const;
    int HintPrice() const;

    // UIBaseGameButtons.cpp: what its buttons do
    void OnBtnBoost();
    /// Pays for a hint once it is shown.
    void OnHintAnswer(const QString& answer, bool isHelp);
    void RefuseHint(const QString& toastKey);
    void OfferEnergy();
    void OnBtnReStep();
    Routine TakeBackAfterDelay();
    void ChangeViewGame();
    void OnBtnSubMenu();
    void OnBtnShareGame();
    void OnBtnSettings();
    void OpenShop(UserStorage::UserBoostType page);

    Button* BtnReStep = nullptr;
    Button* BtnBoost = nullptr;
    Button* BtnSubMenu = nullptr;
    Button* BtnShare = nullptr;
    Button* BtnSettings = nullptr;
    Button* btnShopCoin = nullptr;
    Button* btnShopEnergy = nullptr;
    Button* UIViewButton = nullptr;
    Label* UIBoostCount = nullptr;
    Label* txtPriceHelp = nullptr;
    SidePanel* _player = nullptr;
    SidePanel* _engine = nullptr;
    QQmlComponent* CheckEffect = nullptr;
    QQmlComponent* CheckmateEffect = nullptr;
    QQmlComponent* PatEffect = nullptr;
    QQuickItem* ParrentEffect = nullptr;

    /// Null before the match starts, and after it has failed.
    Ref<GameManager> _match;
    Ref<QObject> _effect;
    /// A hint has been asked for, and is paid for when it is shown.
    bool _isWaitBooster = false;
    bool _isTakingBack = false;
    bool _isAvatarAsked = false;
    /// Nothing reads it yet.
    bool isRotate = true;
};
