#pragma once

#include "framework/navigation/BaseScene.h"
#include "screens/menu/UiBaseRiddles.h"

/// The menu's scene.
class RiddlesScene : public BaseScene
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UiBaseRiddles* baseRiddles MEMBER _baseRiddles)

public:
    ::SceneType SceneType() const override { return ::SceneType::Riddles; }
    /// A level that the request carries opens nothing here.
    void OnNavigatedTo(const NavigationArgs* args) override;
    void OnNavigatedFrom() override;

protected:
    void BackButtonActions() override { _baseRiddles->BackNativeButton(); }

private:
    /// Compiles the game scene in the background, so that the first match opens as quickly as the later ones.
    Routine PrepareGameScene();

    UiBaseRiddles* _baseRiddles = nullptr;
};
