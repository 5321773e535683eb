#pragma once

#include "platform/engine/Component.h"

/// Turns its item at a constant speed, while it is shown.
class UIRotation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// With -1, for ever.
    Q_PROPERTY(int loops MEMBER _loops)
    /// The seconds that one turn takes.
    Q_PROPERTY(double delay MEMBER _delay)

public:
    using Component::Component;

protected:
    void Start() override;

private:
    int _loops = Tween::Forever;
    double _delay = 10;
};
