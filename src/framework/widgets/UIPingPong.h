#pragma once

#include "platform/engine/Component.h"

/// A pulse of its item's scale.
class UIPingPong : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// What is added to the scale at the height of the pulse.
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double delay MEMBER delay)
    /// With -1, for ever.
    Q_PROPERTY(int loop MEMBER loop)
    Q_PROPERTY(bool runInAwake MEMBER runInAwake)

public:
    using Component::Component;

    /// Starts over if a pulse is under way.
    void Run();

protected:
    void Start() override;

private:
    Routine Pulse();

    double scale = 0.05;
    double duration = 0.3;
    double delay = 0.3;
    int loop = Tween::Forever;
    bool runInAwake = true;
    double _restingScale = 1;
    RoutineHandle _pulse;
    Tween _swing;
};
