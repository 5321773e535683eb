#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Stage.h"

#include <QQuickItem>

/// Moves its item out of the scene, so that it outlives it.
class DontDestroyObject : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override { SetParent(SceneObject(), Stage::Instance().OverlayRoot()); }
};
