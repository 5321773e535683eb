#pragma once

#include "framework/navigation/BaseScene.h"
#include "screens/game/UIBaseGame.h"

/// The scene "Game": it starts the match that was asked for, and ends it on leaving.
class GameScene : public BaseScene
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIBaseGame* uiBaseGame MEMBER _uiBaseGame)

public:
    ::SceneType SceneType() const override { return ::SceneType::Game; }
    /// A request that names no level starts the catalogue's first.
    void OnNavigatedTo(const NavigationArgs* args) override;
    void OnNavigatedFrom() override;

protected:
    void BackButtonActions() override { _uiBaseGame->BackNativeButton(); }

private:
    UIBaseGame* _uiBaseGame = nullptr;
};
