#pragma once

#include "framework/navigation/BaseScene.h"

/// The scene of the rules tutorial. The back key leads to the menu.
class RulesScene : public BaseScene
{
    Q_OBJECT
    QML_ELEMENT

public:
    ::SceneType SceneType() const override { return ::SceneType::Rules; }
    void OnNavigatedFrom() override;

protected:
    void BackButtonActions() override;
};
