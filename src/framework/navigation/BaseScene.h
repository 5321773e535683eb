#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/navigation/NavigationArgs.h"

/// A scene's own component: it receives the request that brought the scene, and answers the back key.
class BaseScene : public BehaviourHelper
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual ::SceneType SceneType() const = 0;

    /// `args` is null for the first scene.
    virtual void OnNavigatedTo(const NavigationArgs* /*args*/) {}
    /// The scene is left. Each gives up its back key here.
    virtual void OnNavigatedFrom() = 0;

protected:
    /// The back key with no popup open.
    virtual void BackButtonActions() = 0;

    void Start() override;
};
