#pragma once

#include "data/levels/LevelData.h"
#include "data/levels/LevelResult.h"
#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// A base for a result popup that shows a score and the energy that was won.
class PopupFinishLevel : public PopupBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Label* scores MEMBER _scores)
    Q_PROPERTY(Label* description MEMBER _description)
    Q_PROPERTY(Label* energy MEMBER _energy)
    Q_PROPERTY(Sprite* levelTargetLogo MEMBER _levelTargetLogo)

public:
    void Initialize(int levelNumber, LevelTargetEnum levelTarget, const LevelResult& levelResult);
    void UpdateEnergyView(int energy);

protected:
    virtual void UpdateDescription(LevelTargetEnum /*target*/) {}
    /// A result popup that shows the category of its level draws it here.
    virtual void UpdateLevelTargetLogo(int /*levelTarget*/) {}

    Label* _description = nullptr;
    Sprite* _levelTargetLogo = nullptr;
    int _leveNumber = 0;

private:
    Label* _scores = nullptr;
    Label* _energy = nullptr;
};
