/*
 * Follows a pause, a resume and a stop through the order of their announcements, and checks that
 * the debug log speaks only in development.
 */
#include "framework/base/ApplicationPauseExecute.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

TEST(ApplicationPause, AResumeRaisesItsEventBeforeTheSignalAndTheEndIsAPause)
{
    // Owner and trace are declared before the game so that they outlive it, since its stop still
    // reports a pause.
    QObject owner;
    QString trace;
    GameHarness game;
    game.Start();
    ApplicationPauseExecute::Instance().OnApplicationUnpauseEvent.Subscribe(&owner, [&] { trace += "event "; });
    SignalBus::Instance().Subscribe<ApplicationPause>(
        &owner, [&](const ApplicationPause& signal) { trace += signal.PauseStatus ? "paused " : "resumed "; });

    game.Pause();
    game.Resume();
    game.Stop();

    EXPECT_EQ(trace, "paused event resumed paused ");
}

TEST(DebugLogger, WritesOnlyInDevelopment)
{
    for (const bool development : {false, true}) {
        const LogWatch log;
        GameHarness game;
        // The setting has to be in place before the engine starts.
        game.Options.Settings.Development = development;
        game.StartEngine();

        DebugLogger::Log("hello");

        EXPECT_EQ(log.Contains(" [Tavrin] hello"), development);
    }
}
