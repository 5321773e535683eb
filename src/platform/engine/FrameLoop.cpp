#include "platform/engine/FrameLoop.h"

#include "platform/engine/Component.h"

#include <QAnimationDriver>
#include <QCoreApplication>

#include <cmath>

/// Makes Qt's animations, and with them QML's transitions and flicking, run on game time.
class FrameLoop::AnimationClock : public QAnimationDriver
{
public:
    AnimationClock()
    {
        install();
        _keepAlive.start();
    }

    ~AnimationClock() override
    {
        _keepAlive.stop();
        uninstall();
    }

    void Tick()
    {
        // Qt takes up a started animation through a posted call, which cannot wait for the event loop when several
        // steps are made in a row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        ++_frames;
        advance();
    }

    qint64 elapsed() const override { return _frames * MillisecondsPerSecond / FramesPerSecond; }

protected:
    void start() override
    {
        _frames = 0;
        QAnimationDriver::start();
    }

private:
    static constexpr int MillisecondsPerSecond = 1000;

    /// While only pauses are running, Qt would leave the driver for a timer on the real clock.
    struct EndlessAnimation : QAbstractAnimation
    {
        int duration() const override { return -1; }
        void updateCurrentTime(int /*time*/) override {}
    };

    EndlessAnimation _keepAlive;
    qint64 _frames = 0;
};

qint64 FrameLoop::FramesIn(double seconds)
{
    // A time that is a whole number of frames must not gain one through rounding.
    constexpr double Tolerance = 1e-4;
    return static_cast<qint64>(std::ceil(seconds * FramesPerSecond - Tolerance));
}

FrameLoop::FrameLoop() : _animationClock(std::make_unique<AnimationClock>()) {}

FrameLoop::~FrameLoop() = default;

/// Visits the components that exist now. The action may make and destroy others.
template <class Action>
void FrameLoop::ForEachComponent(Action action)
{
    const std::size_t count = _components.size();
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = _components[index];
        if (component && component->_phase != Component::Phase::Ended)
            RunGuarded([&] { action(*component); });
    }
}

void FrameLoop::Step()
{
    ++_frame;
    ForEachComponent([](Component& component) {
        if (component._phase == Component::Phase::Awake) {
            component._phase = Component::Phase::Started;
            component.Start();
        }
    });
    ForEachComponent([](Component& component) {
        if (component._phase == Component::Phase::Started)
            component.Update();
    });

    const std::size_t routineCount = _routines.size();
    for (std::size_t index = 0; index < routineCount; ++index)
        _routines[index]->Advance();

    RunGuarded([this] { StepEnding.Raise(); });
    _animationClock->Tick();
    Sweep();
}

RoutineHandle FrameLoop::StartRoutine(QObject* owner, Routine routine)
{
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    _routines.push_back(state);
    state->Advance();
    return RoutineHandle(state);
}

void FrameLoop::StopRoutines(const QObject* owner)
{
    for (const auto& routine : _routines) {
        if (routine->Owner.Get() == owner)
            routine->Stopped = true;
    }
}

void FrameLoop::EndAllRoutines()
{
    for (const auto& routine : _routines)
        routine->Stopped = true;
    Sweep();
}

void FrameLoop::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    ForEachComponent([paused](Component& component) { component.OnApplicationPause(paused); });
    PauseChanged.Raise(paused);
}

void FrameLoop::SetFocused(bool focused)
{
    ForEachComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void FrameLoop::Add(Component* component)
{
    _components.emplace_back(component);
}

void FrameLoop::Sweep()
{
    // Routines go before the objects that their locals refer to, and outside the list: a local's destructor may
    // start another routine.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::ranges::copy_if(_routines, std::back_inserter(ended), [](const auto& each) { return !each->IsRunning(); });
    std::erase_if(_routines, [](const auto& each) { return !each->IsRunning(); });
    ended.clear();

    std::erase_if(_components, [](const Ref<Component>& each) { return !each.Get(); });
    FreeDestroyedObjects();
}
