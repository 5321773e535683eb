#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

struct UIEventArgs
{
    /// The name of the tapped object.
    QString Info;
};

/// Sits on a button and turns its taps into an event that carries the button's name.
class UIEventRaiser : public QObject
{
public:
    explicit UIEventRaiser(Button* button) : QObject(button)
    {
        button->Clicked.Subscribe(this, [this] { OnClick(); });
    }

    void OnClick() { OnClick(parent()->objectName()); }
    void OnClick(const QString& info) { Click.Raise(this, UIEventArgs{info}); }

    Event<QObject*, const UIEventArgs&> Click;
};
