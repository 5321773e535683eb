/*
 * Checks that an event copes with owners, handlers and even itself going away, also in the middle
 * of Raise. Handlers append to a text or count their calls, which shows who was called and in what
 * order.
 */
#include "platform/engine/Event.h"

#include <gtest/gtest.h>

TEST(Event, ASubscriptionEndsWithItsOwner)
{
    Event<int> event;
    std::string calls;
    QObject stays;
    auto deleted = std::make_unique<QObject>();
    auto* destroyed = new QObject(&stays);
    event.Subscribe(deleted.get(), [&] { calls += "deleted "; });
    event.Subscribe(destroyed, [&] { calls += "destroyed "; });
    event.Subscribe(&stays, [&](int value) { calls += std::to_string(value); });

    deleted.reset();
    // The event is raised before FreeDestroyedObjects runs, so a subscription has to end when its
    // owner is marked as destroyed, not when its memory is freed.
    Destroy(destroyed);
    event.Raise(7);
    FreeDestroyedObjects();

    EXPECT_EQ(calls, "7");
}

TEST(Event, HandlersMayChangeTheListWhileItIsRaised)
{
    Event<> event;
    std::string calls;
    QObject first;
    QObject second;
    QObject late;
    // The text is part of the handler, which unsubscribes itself and then still reads it. The
    // handler must therefore be kept until its call returns.
    event.Subscribe(&first, [&, text = std::string(64, 'a')] {
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        event.Subscribe(&late, [&] { calls += 'c'; });
        calls += text.back();
    });
    event.Subscribe(&second, [&] { calls += 'b'; });

    event.Raise();
    // A handler removed during Raise is skipped, and one added during it waits for the next Raise.
    EXPECT_EQ(calls, "a");
    event.Raise();
    EXPECT_EQ(calls, "ac");
}

TEST(Event, AHandlerMayDestroyTheEvent)
{
    auto event = std::make_unique<Event<>>();
    QObject owner;
    int calls = 0;
    // Raise must not touch the event again after this handler returns.
    event->Subscribe(&owner, [&] { event.reset(); });
    event->Subscribe(&owner, [&] { ++calls; });

    event->Raise();

    EXPECT_EQ(calls, 0);
}
