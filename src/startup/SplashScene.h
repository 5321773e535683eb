#pragma once

#include "framework/base/BehaviourHelper.h"

/// The first scene: it waits for the services, runs the bootstrapper and opens the menu.
class SplashScene : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Routine AfterGdprAccepted();
};
