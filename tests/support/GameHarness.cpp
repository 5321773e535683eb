/*
 * Runs the application inside the test, sends mouse and key events to its window and moves its
 * time frame by frame. Waiting and input both go through Step, which advances the fake clock, the
 * frame loop and Qt's events together. Since frames are normally not drawn, the layout that
 * drawing would bring is done by hand before items are looked up, pressed or photographed. What
 * cannot be done is thrown as an exception.
 */
#include "support/GameHarness.h"

#include "framework/settings/AppSettings.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"

#include <QDirIterator>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace {

/// A new object starts in the first frame; what it starts there shows in the second.
constexpr int FramesToReact = 2;

QQuickWindow* Window()
{
    return &Stage::Instance().Window();
}

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// A hidden item hides its whole subtree. Siblings are ordered by z, and the stable sort keeps the
// given order among equals, so what is found later lies higher.
void CollectVisible(QQuickItem* item, std::vector<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    found.push_back(item);
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectVisible(child, found);
}

// Works from the children up, so that a parent is laid out after the sizes of its children are
// settled.
void Polish(QQuickItem* item)
{
    for (const QPointer<QQuickItem> child : item->childItems()) {
        if (child && child->isVisible())
            Polish(child);
    }
    item->ensurePolished();
}

/// Does the layout that drawing a frame would do. A parent's layout can call for another of its children.
void LayOut()
{
    constexpr int Passes = 3;
    for (int pass = 0; pass < Passes; ++pass)
        Polish(Window()->contentItem());
}

// Matches from the end: the last name must be the item's own, and the others must appear in order
// among its ancestors, with any number of items between. "Editor/e2" fits an e2 at any depth
// inside Editor.
bool HasPath(const QQuickItem* item, QStringList names)
{
    if (item->objectName() != names.takeLast())
        return false;
    for (item = item->parentItem(); item && !names.isEmpty(); item = item->parentItem()) {
        if (item->objectName() == names.last())
            names.removeLast();
    }
    return names.isEmpty();
}

void ScrollIntoView(const QQuickItem& item)
{
    // Goes outwards through nested lists. The box is measured anew for each, because scrolling an
    // inner one has moved the item.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        if (view->boundingRect().contains(box.center()))
            continue;
        const auto scroll = [view](const char* property, qreal start, qreal end, qreal size) {
            // In a view 600 high, an item from 650 to 700 gives a shift of 100 and ends at the
            // lower edge. One that starts at -40 gives -40 and ends at the upper edge.
            const qreal shift = start < 0 ? start : std::max<qreal>(0, end - size);
            view->setProperty(property, view->property(property).toReal() + shift);
        };
        scroll("contentX", box.left(), box.right(), view->width());
        scroll("contentY", box.top(), box.bottom(), view->height());
    }
}

} // namespace

/// Keeps the window from drawing frames that nobody looks at.
class GameHarness::FrameFilter : public QObject
{
public:
    // Keeps a reference, so a change of the setting takes effect in the middle of a run.
    explicit FrameFilter(const bool& draws) : _draws(draws) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Qt asks a window to draw with this event. Returning true drops it, while other events
        // pass.
        return event->type() == QEvent::UpdateRequest && !_draws;
    }

private:
    const bool& _draws;
};

GameHarness::GameHarness() : _frameFilter(std::make_unique<FrameFilter>(DrawsEveryFrame))
{
    Options.Folders = AppFolders::Standard(_folder.filePath("data"));
    Options.Folders.Pictures = _folder.filePath("pictures");
    Options.Folders.PrepareData();
}

// Defined here because destroying the filter needs its complete type, which the header only
// declares.
GameHarness::~GameHarness() = default;

void GameHarness::BindFakes(Container& container)
{
    container.Provide<FakeClock, IClock>(Clock);
    container.Provide<FakeRandom, IRandom>(Random);
    container.Provide<FakeDevice, IDevice>(Device);
    container.Provide<FakeNetworkStatus, INetworkStatus>(Network);
    container.Provide<FakeConsentService, IConsentService>(Consent);
    container.Provide<FakeNotifications, INotifications>(Notifications);
    container.Provide<FakeSoundOutput, ISoundOutput>(Sounds);
    // Comes last, so that a test can replace the fakes bound above.
    if (BindPorts)
        BindPorts(container);
}

bool GameHarness::IsBusy()
{
    return QuorinScriptObject::IsAnySearching();
}

void GameHarness::StartEngine()
{
    _application = std::make_unique<Application>(Options, [this](Container& container) { BindFakes(container); });
    Stage& stage = Stage::Instance();
    // Toasts and the request to quit are kept in the harness and are not cleared by Stop, so they
    // add up over several runs.
    stage.ToastShown.Subscribe(&stage, [this](const QString& text) { Toasts += text; });
    stage.QuitRequested.Subscribe(&stage, [this] { HasAskedToQuit = true; });
    Window()->installEventFilter(_frameFilter.get());
    Window()->show();
    if (!QTest::qWaitForWindowExposed(Window()))
        Fail("The window did not open");
}

void GameHarness::Launch()
{
    StartEngine();
    _application->Launch();
}

void GameHarness::Start()
{
    Launch();
    WaitForScene("Riddles");
    // Called for its side effect: asking uses up the day's first time, and the answer is not
    // needed.
    if (!ShowsDailyOffer)
        AppSettings::IsFirstLaunchTodayOffer();
}

void GameHarness::Stop()
{
    _application.reset();
    // Otherwise a run stopped during a pause would leave the next one with a frame loop that Step
    // does not move.
    _isPaused = false;
}

void GameHarness::Restart()
{
    Stop();
    Start();
}

void GameHarness::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Waits without advancing the clock, so a slow search costs no game time.
        while (IsBusy())
            QTest::qSleep(1);
        Clock.Advance(FrameLoop::DeltaTime);
        if (!_isPaused)
            FrameLoop::Instance().Step();
        QCoreApplication::processEvents();
        // Processing events does not carry out deferred deletions outside an event loop, so
        // objects given to deleteLater would otherwise pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void GameHarness::Wait(double seconds)
{
    Step(static_cast<int>(FrameLoop::FramesIn(seconds)));
}

void GameHarness::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and once more after the last frame before giving up.
    for (qint64 framesLeft = FrameLoop::FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            Fail(QString("Waited %1 s of game time in vain, in the scene \"%2\"")
                     .arg(seconds)
                     .arg(Stage::Instance().ActiveSceneName()));
        Step();
    }
}

void GameHarness::WaitInRealTime(const std::function<bool()>& condition, double seconds)
{
    constexpr int FrameMilliseconds = 1000 / FrameLoop::FramesPerSecond;
    // Sleeps for one frame after each failed check, with Qt's events still running, so the limit
    // in game time becomes roughly the same in real time.
    const auto paced = [&] {
        const bool holds = condition();
        if (!holds)
            QTest::qWait(FrameMilliseconds);
        return holds;
    };
    WaitUntil(paced, seconds);
}

void GameHarness::WaitForScene(const QString& name)
{
    WaitUntil([&] { return Stage::Instance().ActiveSceneName() == name; });
    Step(2 * FramesToReact);
}

QQuickItem* GameHarness::Find(const QString& name) const
{
    const std::vector<QQuickItem*> items = FindAll(name);
    return items.empty() ? nullptr : items.back();
}

std::vector<QQuickItem*> GameHarness::FindAll(const QString& name) const
{
    std::vector<QQuickItem*> items = VisibleItems();
    const QStringList path = name.split('/');
    std::erase_if(items, [&](const QQuickItem* item) { return !HasPath(item, path); });
    return items;
}

QQuickItem& GameHarness::Get(const QString& name) const
{
    QQuickItem* item = Find(name);
    if (!item)
        Fail("Nothing named " + name + " is on the screen");
    return *item;
}

std::vector<QQuickItem*> GameHarness::VisibleItems() const
{
    LayOut();
    std::vector<QQuickItem*> items;
    CollectVisible(Window()->contentItem(), items);
    return items;
}

QPoint GameHarness::CentreOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

void GameHarness::Tap(QQuickItem& item)
{
    ScrollIntoView(item);
    // The centre is taken after scrolling, which may have moved the item.
    TapAt(CentreOf(item));
}

void GameHarness::TapAt(QPoint point)
{
    Press(point);
    Release(point);
}

void GameHarness::Hold(QQuickItem& item, double seconds)
{
    ScrollIntoView(item);
    const QPoint point = CentreOf(item);
    Press(point);
    Wait(seconds);
    Release(point);
}

void GameHarness::Drag(QPoint from, QPoint to, int frames)
{
    Press(from);
    // Multiplies before dividing, so that rounding does not add up: over 100 points in 12 frames
    // the first move is to 8 and the last exactly to 100.
    for (int frame = 1; frame <= frames; ++frame)
        Move(from + (to - from) * frame / frames);
    Release(to);
}

void GameHarness::Press(QPoint point)
{
    // A press outside would hit nothing, and the test would fail later without a clear reason.
    if (!QRect(QPoint(), Window()->size()).contains(point))
        Fail(QString("(%1, %2) is outside the window").arg(point.x()).arg(point.y()));
    LayOut();
    QTest::mousePress(Window(), Qt::LeftButton, {}, point);
    Step();
}

void GameHarness::Move(QPoint point)
{
    // The delay is only written into the event, from which a list works out the speed of a flick.
    QTest::lastMouseTimestamp += 1000 / FrameLoop::FramesPerSecond;
    QTest::mouseMove(Window(), point);
    Step();
}

void GameHarness::Release(QPoint point)
{
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, point);
    Step(FramesToReact);
}

void GameHarness::PressBack()
{
    QTest::keyClick(Window(), Qt::Key_Escape);
    Step(FramesToReact);
}

void GameHarness::Pause()
{
    FrameLoop::Instance().SetPaused(true);
    _isPaused = true;
}

void GameHarness::Resume()
{
    // Cleared before stepping, because Step leaves the frame loop alone while it is set.
    _isPaused = false;
    FrameLoop::Instance().SetPaused(false);
    Step(FramesToReact);
}

void GameHarness::CopyDataTo(const QString& folder) const
{
    const QDir data(Options.Folders.Data);
    QDirIterator files(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString copy = QDir(folder).filePath(data.relativeFilePath(files.next()));
        // QFile::copy does not overwrite, so a file that already exists in the target folder ends
        // the copying with an exception.
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(files.filePath(), copy))
            throw std::runtime_error("cannot copy " + files.filePath().toStdString());
    }
}

QImage GameHarness::Screenshot() const
{
    LayOut();
    // Grabbing renders the window itself, so it works while ordinary frames are held back.
    return Window()->grabWindow();
}
