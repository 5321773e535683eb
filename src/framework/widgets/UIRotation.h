#pragma once

#include "platform/engine/Component.h"

/// Turns its item at a constant speed, while it is shown.
class UIRotation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// With -1, for ever.
    Q_PROPERTY(int loops MEMBER loops)
    /// The seconds that one turn takes.
    Q_PROPERTY(double delay MEMBER delay)

public:
    using Component::Component;

protected:
    void Start() override;

private:
    int loops = Tween::Forever;
    double delay = 10;
};
