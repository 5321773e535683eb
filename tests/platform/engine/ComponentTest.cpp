/*
 * Drives components frame by frame and compares the text they leave behind. Probe appends a word
 * for each hook and routine step, and the word "unreachable" marks code that must not run after a
 * failure or a destruction. The fixture attaches a Probe to a shown item and points it at the
 * shared trace. Time is moved on by game.Step, Wait and WaitUntil, so the expected values follow
 * from the number of frames.
 */
#include "platform/engine/Component.h"

#include "platform/engine/FrameLoop.h"
#include "support/LogWatch.h"
#include "support/WidgetTest.h"

namespace {

/// Writes down what happens to it.
class Probe : public Component
{
public:
    std::string* Trace = nullptr;

    Routine Count(double period)
    {
        for (;;) {
            co_await Seconds(period);
            *Trace += "tick ";
        }
    }

    Routine Nest()
    {
        co_await Until([this] { return IsReady; });
        // The exception thrown in Fail comes out of this co_await and ends Nest as well, so the
        // next line is not reached.
        co_await Fail();
        *Trace += "unreachable ";
    }

    Routine DestroySelf()
    {
        co_await NextFrame();
        // Destroying its own object does not cut the routine off here. It runs on to the next
        // co_await and must not be resumed after that.
        Destroy(SceneObject());
        *Trace += "runs-on ";
        co_await NextFrame();
        *Trace += "unreachable ";
    }

    bool IsReady = false;

protected:
    void Start() override { *Trace += "start "; }
    void OnApplicationPause(bool paused) override { *Trace += paused ? "pause " : "resume "; }
    void OnDestroy() override { *Trace += "destroy "; }

private:
    Routine Fail()
    {
        co_await NextFrame();
        throw std::out_of_range("on purpose");
    }
};

class Components : public WidgetTest
{
protected:
    Components()
    {
        item = Show("Item {}");
        probe = AddComponent<Probe>(item);
        // Trace is null until this line, so Start must not run inside AddComponent, as it writes
        // through the pointer.
        probe->Trace = &trace;
    }
    // The members are destroyed before the base class, so the game is stopped here, while the
    // trace that the hooks write to still exists.
    ~Components() override { game.Stop(); }

    std::string trace;
    Ref<QQuickItem> item;
    Ref<Probe> probe;
};

} // namespace

TEST_F(Components, HooksRunOnceEachInTheirOrder)
{
    game.Step(3);
    game.Resume();
    game.Pause();
    // The second Pause and the second Destroy must leave no further word in the trace.
    game.Pause();
    Destroy(item);
    Destroy(item);

    EXPECT_EQ(trace, "start resume pause destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(Components, ARoutineWaitsWholeFramesAndCanBeStopped)
{
    const RoutineHandle routine = probe->StartRoutine(probe->Count(0.5));
    // At 60 frames a second, 0.5 seconds are 30 frames: after 29 there is no tick yet, and after
    // 29 + 31 = 60 there are two.
    game.Step(29);
    EXPECT_EQ(trace, "start ");
    game.Step(31);
    EXPECT_EQ(trace, "start tick tick ");

    routine.Stop();
    game.Wait(2);
    EXPECT_EQ(trace, "start tick tick ");
}

TEST_F(Components, AFailureInANestedRoutineEndsOnlyThatRoutine)
{
    LogWatch log;
    log.Allow("on purpose");
    const RoutineHandle routine = probe->StartRoutine(probe->Nest());
    game.Step(5);
    EXPECT_TRUE(routine.IsRunning());

    probe->IsReady = true;
    // Two frames are enough: the wait for IsReady ends, and Fail waits one frame before it throws.
    game.Step(2);

    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(log.Count("on purpose"), 1);
    EXPECT_EQ(trace, "start ");
}

TEST_F(Components, DestructionFromAnywhereEndsRoutinesTweensAndSubscriptions)
{
    Event<> event;
    // The lambdas capture by reference, so each acts on the item and probe of its own round, which
    // the loop below replaces.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"outside", [&] { Destroy(item); }},
        {"routine", [&] { probe->StartRoutine(probe->DestroySelf()); }},
        {"tween", [&] { probe->Animate(0, 1, 1, [&](double) { Destroy(item); }); }},
        {"handler", [&] { event.Subscribe(probe.Get(), [&] { Destroy(item); }), event.Raise(); }},
        {"delete", [&] { delete item.Get(); }},
    };
    for (const auto& [way, destroy] : ways) {
        if (!item) {
            item = Show("Item {}");
            probe = AddComponent<Probe>(item);
            probe->Trace = &trace;
        }
        // The first tick and the end of the animation are both due after 0.1 seconds. The probe
        // must be gone within 0.05, so neither may show up in the trace.
        probe->StartRoutine(probe->Count(0.1));
        probe->Animate(item, "x", 100, 0.1).OnComplete([this] { trace += "unreachable "; });

        destroy();
        ASSERT_NO_THROW(game.WaitUntil([&] { return !probe; }, 0.05)) << way;
        // The probe is gone by now, so this subscribes without a living owner, and the handler
        // must not be called.
        event.Subscribe(probe.Get(), [this] { trace += "unreachable "; });
        event.Raise();
        game.Wait(1);

        EXPECT_EQ(trace.find("tick"), std::string::npos) << way;
        EXPECT_EQ(trace.find("unreachable"), std::string::npos) << way;
    }
}

TEST_F(Components, ATweenKeepsItsDelayLoopsAndEndValue)
{
    bool isDone = false;
    probe->Animate(item, "x", 60, 1).From(0).Delay(0.5).Ease(QEasingCurve::Linear).Yoyo().Loops(2).OnComplete([&] {
        isDone = true;
    });

    // The delay of 0.5 seconds comes once, before the first loop. Each loop goes to 60 and back in
    // 2 seconds, so the tween ends after 0.5 + 2 * 2 = 4.5 seconds; these eight steps reach 4.
    for (const double x : {0, 30, 60, 30, 0, 30, 60, 30}) {
        game.Wait(0.5);
        EXPECT_NEAR(item->x(), x, 1e-6);
    }
    EXPECT_FALSE(isDone);
    game.Wait(0.5);
    EXPECT_TRUE(isDone);
    // Compared exactly, unlike the steps above: the end value may carry no rounding.
    EXPECT_EQ(item->x(), 0);
}

TEST_F(Components, ATweenEndsSilentlyWithItsTarget)
{
    QQuickItem* other = Show("Item {}");
    const Tween tween = probe->Animate(other, "x", 1, 1).OnComplete([this] { trace += "unreachable "; });
    game.Step(5);

    // Only the target goes; the probe that started the tween lives on, so the trace shows no
    // "destroy".
    Destroy(other);
    game.Wait(2);

    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(trace, "start ");
}

TEST_F(Components, QmlAnimationsAndTimersRunOnGameTime)
{
    const QQuickItem* animated = Show(R"(Item {
        id: root
        Timer { interval: 60000; running: true; onTriggered: slide.start() }
        NumberAnimation { id: slide; target: root; property: "x"; to: 100; duration: 10000 }
    })");

    // The timer fires after 60 seconds, which leaves 5 of the slide's 10 seconds, or half the way
    // to 100.
    game.Wait(65);

    EXPECT_NEAR(animated->x(), 50, 1);
}
