/*
 * Subscribes once, on waking; each click then sets the target to the opposite of its present
 * visibility.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

/// Makes its button show and hide another item.
class SwitchActiveOnClick : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER _target)

protected:
    void Awake() override
    {
        // On an item that is not a Button, nothing is subscribed.
        if (auto* button = qobject_cast<Button*>(SceneObject()))
            button->Clicked.Subscribe(this, [this] { _target->setVisible(!_target->isVisible()); });
    }

private:
    QQuickItem* _target = nullptr;
};
