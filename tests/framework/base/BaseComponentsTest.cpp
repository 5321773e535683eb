/*
 * Runs the shared base helpers inside a GameHarness: singletons found or made on demand, routines
 * counted frame by frame, scene signals, and the lines of the debug logger. Where the end of an
 * application matters, a test stops the container or the game and looks at what remains. The last
 * two tests replace Qt's message handler, which is global to the process, so each change has to be
 * undone in reverse order.
 */
#include "framework/base/BehaviourManager.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/RoutineManager.h"
#include "framework/base/Singleton.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "platform/engine/Stage.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace {

struct ToRules : NavigationArgs
{
    ToRules() : NavigationArgs(::SceneType::Rules, "Rules", false) {}
};

class OneOfAKind : public Singleton<OneOfAKind>
{};

// Waits before it counts, so the number equals the frames stepped since the start. It never ends
// by itself, and the counter must outlive it.
Routine CountFrames(int* frames)
{
    for (;;) {
        co_await NextFrame();
        ++*frames;
    }
}

} // namespace

TEST(Singleton, GivesOneInstanceUntilItIsDestroyedAndNoneAfter)
{
    const LogWatch log;
    GameHarness game;
    game.Start();

    OneOfAKind* first = OneOfAKind::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OneOfAKind::Instance(), first);

    // The teardown ends every component while the services still stand.
    Container::Current().Stop();

    // After the teardown Instance gives null even though the container still knows the old object,
    // as the next check shows. Callers that run during shutdown must expect that null.
    EXPECT_EQ(OneOfAKind::Instance(), nullptr);
    EXPECT_EQ(TryResolve<OneOfAKind>(), first) << "no second instance may be made";
    EXPECT_TRUE(
        log.Contains("OneOfAKind' already destroyed on application quit. Won't create again - returning null."));
}

TEST(Singleton, MakesANamedInstanceWhenNoneIsFound)
{
    GameHarness game;
    game.Start();

    const OneOfAKind* made = OneOfAKind::Instance();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), "(singleton) (anonymous namespace)::OneOfAKind");
}

// With one holder its component is adopted and named in the log; with two, the first one added
// wins and a complaint is logged instead.
TEST(Singleton, TakesUpTheFirstInstanceThatTheSceneHolds)
{
    for (const int count : {1, 2}) {
        LogWatch log;
        // The round with two holders provokes this message on purpose.
        log.Allow("there should never be more than 1 singleton");
        GameHarness game;
        game.Start();
        std::vector<OneOfAKind*> held;
        for (int each = 0; each < count; ++each) {
            auto* holder = new QQuickItem(Stage::Instance().UiRoot());
            holder->setObjectName(QString("holder %1").arg(each));
            held.push_back(AddComponent<OneOfAKind>(holder));
        }

        EXPECT_EQ(OneOfAKind::Instance(), held.front()) << count;
        // The second call finds the choice already made, so the messages counted below appear once
        // and not twice.
        EXPECT_EQ(OneOfAKind::Instance(), held.front()) << count;
        EXPECT_EQ(TryResolve<OneOfAKind>(), held.front()) << "no instance of its own is made";
        EXPECT_EQ(log.Count("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                            "Reopenning the scene might fix it."),
                  count == 2 ? 1 : 0);
        EXPECT_EQ(log.Count("[Singleton] Using instance already created: holder 0"), count == 1 ? 1 : 0);
    }
}

TEST(Singleton, StartsAfreshInTheNextApplication)
{
    for (int run = 0; run < 2; ++run) {
        GameHarness game;
        game.Start();
        OneOfAKind* instance = OneOfAKind::Instance();
        ASSERT_NE(instance, nullptr) << "run " << run;
        // Ends the application in each round. If the mark that the singleton was destroyed
        // outlived it, Instance would return null in the second round.
        Container::Current().Stop();
    }
}

TEST(RoutineManager, StopsARoutineByItsHandleItsCoroutineOrItsName)
{
    GameHarness game;
    game.StartEngine();
    int byHandle = 0, byCoroutine = 0, byName = 0, namedToo = 0, other = 0;

    const RoutineHandle handle = RoutineManager::StartRoutineStatic(CountFrames(&byHandle));
    Routine routine = CountFrames(&byCoroutine);
    // The handle must be taken before the routine is moved into the manager on the next line.
    const Routine::Handle coroutine = routine.Coroutine();
    RoutineManager::StartRoutineStatic(std::move(routine));
    RoutineManager::StartRoutineStatic("count", CountFrames(&byName));
    RoutineManager::StartRoutineStatic("count", CountFrames(&namedToo));
    const RoutineHandle untouched = RoutineManager::StartRoutineStatic("other", CountFrames(&other));
    game.Step(2);

    RoutineManager::StopRoutineStatic(handle);
    RoutineManager::StopRoutineStatic(coroutine);
    // Two routines run under this name, and one call has to stop both.
    RoutineManager::StopRoutineStatic(QStringLiteral("count"));
    game.Step(3);

    EXPECT_EQ(byHandle, 2);
    EXPECT_EQ(byCoroutine, 2);
    EXPECT_EQ(byName, 2);
    EXPECT_EQ(namedToo, 2);
    // The untouched routine counts all 2 + 3 frames, while the stopped ones stay at 2.
    EXPECT_EQ(other, 5);
    EXPECT_TRUE(untouched.IsRunning());
}

TEST(RoutineManager, MakesOneRunnerWhoseEndStopsItsRoutines)
{
    GameHarness game;
    game.Start();
    int frames = 0;

    EXPECT_TRUE(RoutineManager::Exists());
    auto* runner = TryResolve<RoutineManager>();
    EXPECT_TRUE(RoutineManager::Exists());
    // Asking whether a runner exists must not replace it: the same object is resolved afterwards.
    EXPECT_EQ(TryResolve<RoutineManager>(), runner);

    const RoutineHandle handle = RoutineManager::StartRoutineStatic(CountFrames(&frames));
    game.Step();
    Container::Current().Stop();

    // The routine ran for the one frame stepped and was stopped by the teardown, not by its own
    // end.
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(BehaviourManager, RepeatsTheComingAndGoingOfScenes)
{
    // Outlives the game, whose end unloads its scene.
    QString trace;
    GameHarness game;
    game.Start();
    BehaviourManager& manager = Container::Current().Shared<BehaviourManager>();
    // The subscriptions come after the start, so the loading of the first scene is missing from
    // the trace, which begins with its unloading.
    manager.OnSceneLoadedSignal.Subscribe(&manager, [&] { trace += "loaded "; });
    manager.OnSceneUnloadedSignal.Subscribe(&manager, [&] { trace += "unloaded "; });

    NavigationService::Instance().Navigate(ToRules());
    game.WaitForScene("Rules");

    EXPECT_EQ(trace, "unloaded loaded ");
    game.Stop();
    EXPECT_EQ(trace, "unloaded loaded unloaded ");
}

TEST(DebugLogger, WritesAnErrorAsAnErrorLine)
{
    QtMsgType written = QtDebugMsg;
    // Null puts Qt's default handler in place and returns the previous one, which is kept to be
    // restored at the end.
    const QtMessageHandler outer = qInstallMessageHandler(nullptr);
    {
        GameHarness game;
        game.Options.Settings.Development = true;
        game.StartEngine();
        // Qt takes a plain function pointer, so the lambda cannot capture anything and reaches the
        // local through this static pointer. The assignment stands apart because a static is
        // initialized only once, and a repeated run has a new local.
        static QtMsgType* target = nullptr;
        target = &written;
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (message == " [Tavrin] broken")
                    *target = type;
            });
        DebugLogger::LogError("broken");
        // Puts back the handler found after the engine started, while the game is still alive; the
        // outer one follows once the game is gone.
        qInstallMessageHandler(before);
    }
    qInstallMessageHandler(outer);

    EXPECT_EQ(written, QtCriticalMsg);
}

TEST(DebugLogger, NamesTheContextOfALineInItsCategory)
{
    struct Line
    {
        QtMsgType Type;
        QString Text;
        QString Category;
    };
    // Static because the handler cannot capture, and cleared because it would keep the lines of an
    // earlier run.
    static std::vector<Line> lines;
    lines.clear();
    const QtMessageHandler outer = qInstallMessageHandler(nullptr);
    {
        GameHarness game;
        game.Options.Settings.Development = true;
        game.StartEngine();
        QObject wallet;
        wallet.setObjectName("Wallet");
        const QObject unnamed;
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                // Stores the category as a QString, so the line does not depend on a pointer that
                // belongs to the message context.
                lines.push_back({type, message, context.category});
            });
        DebugLogger::Log("loaded", &wallet);
        DebugLogger::LogWarning("late", &unnamed);
        DebugLogger::LogError("broken", &wallet);
        DebugLogger::LogException(std::runtime_error("thrown"), &wallet);
        DebugLogger::Log("plain");
        qInstallMessageHandler(before);
    }
    qInstallMessageHandler(outer);

    // A named object appears as its class with the name in brackets, an unnamed one as its class
    // alone, and a line without context falls into the default category. An exception is written
    // as a warning and without the prefix.
    const std::vector<std::tuple<QtMsgType, QString, QString>> expected{
        {QtInfoMsg, " [Tavrin] loaded", "QObject(Wallet)"},
        {QtWarningMsg, " [Tavrin] late", "QObject"},
        {QtCriticalMsg, " [Tavrin] broken", "QObject(Wallet)"},
        {QtWarningMsg, "thrown", "QObject(Wallet)"},
        {QtInfoMsg, " [Tavrin] plain", "default"}};
    // Stops the test on a different count, since the loop indexes both lists by the same number.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t each = 0; each < lines.size(); ++each) {
        EXPECT_EQ(lines[each].Type, std::get<0>(expected[each])) << each;
        EXPECT_EQ(lines[each].Text, std::get<1>(expected[each])) << each;
        EXPECT_EQ(lines[each].Category, std::get<2>(expected[each])) << each;
    }
}
