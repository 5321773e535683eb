#pragma once

#include "platform/engine/Component.h"

/// A pulse of its item's scale.
class UIPingPong : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// What is added to the scale at the height of the pulse.
    Q_PROPERTY(double scale MEMBER _scale)
    Q_PROPERTY(double duration MEMBER _duration)
    Q_PROPERTY(double delay MEMBER _delay)
    /// With -1, for ever.
    Q_PROPERTY(int loop MEMBER _loop)
    Q_PROPERTY(bool runInAwake MEMBER _runInAwake)

public:
    using Component::Component;

    /// Starts over if a pulse is under way.
    void Run();

protected:
    void Start() override;

private:
    Routine Pulse();

    double _scale = 0.05;
    double _duration = 0.3;
    double _delay = 0.3;
    int _loop = Tween::Forever;
    bool _runInAwake = true;
    double _restingScale = 1;
    RoutineHandle _pulse;
    Tween _swing;
};
