#pragma once

#include "platform/engine/Container.h"
#include "startup/Application.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeConsentService.h"
#include "support/fakes/FakeDevice.h"
#include "support/fakes/FakeNetworkStatus.h"
#include "support/fakes/FakeNotifications.h"
#include "support/fakes/FakeRandom.h"
#include "support/fakes/FakeSoundOutput.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// The whole application on a temporary folder, with fake time and a fake device, driven as a player would drive it.
///
///     GameHarness game;
///     game.Start();
///     game.Tap("BtnSettings");
///     EXPECT_TRUE(game.IsShown("SwitchMusic"));
///
/// Set the options and the fakes before starting. Whatever cannot be done, such as tapping something that is not on
/// the screen, throws, which fails the test with the reason.
class GameHarness
{
public:
    GameHarness();
    ~GameHarness();

    /// Builds only the engine and the ports, for a test that binds the services it needs.
    void StartEngine();
    /// Launches the game and stays on the splash.
    void Launch();
    /// Launches the game and runs until the menu stands.
    void Start();
    /// Ends the application as closing its window does. The data folder and the fakes stay.
    void Stop();
    void Restart();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds, for at most this much game time.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same at the pace of the real clock, for what a real server or process must do.
    void WaitInRealTime(const std::function<bool()>& condition, double seconds = 30);
    /// Waits until the scene has started and shows itself.
    void WaitForScene(const QString& name);

    /// The topmost visible item with this object name, or null. "Card/BtnPlay" looks for one inside another.
    QQuickItem* Find(const QString& name) const;
    /// Every visible item with this name, bottom first.
    std::vector<QQuickItem*> FindAll(const QString& name) const;
    QQuickItem& Get(const QString& name) const;
    bool IsShown(const QString& name) const { return Find(name) != nullptr; }
    QString TextOf(const QString& name) const { return Get(name).property("text").toString(); }
    /// Every visible item, in the order of drawing.
    std::vector<QQuickItem*> VisibleItems() const;
    /// Where the middle of an item is in the window.
    static QPoint CentreOf(const QQuickItem& item);

    /// Scrolls the item into view, presses and releases on it, and lets the result start.
    void Tap(const QString& name) { Tap(Get(name)); }
    void Tap(QQuickItem& item);
    void TapAt(QPoint point);
    void Hold(QQuickItem& item, double seconds);
    void Drag(QPoint from, QPoint to, int frames = 12);
    void Press(QPoint point);
    void Move(QPoint point);
    void Release(QPoint point);
    void PressBack();
    /// While paused, stepping moves only the wall clock.
    void Pause();
    void Resume();

    QImage Screenshot() const;
    /// Copies the data folder as the disk holds it now, which is what a kill at this moment would leave.
    void CopyDataTo(const QString& folder) const;
    QString DataPath(const QString& relativePath) const { return Options.Folders.Data + '/' + relativePath; }

    LaunchOptions Options;
    /// Binds further fakes, or real adapters in place of the usual fakes, at each start.
    std::function<void(Container&)> BindPorts;
    /// Frames are only drawn for screenshots, unless this is set.
    bool DrawsEveryFrame = false;
    /// Start spends the day's unasked opening of the daily offer, unless this is set.
    bool ShowsDailyOffer = false;

    FakeClock Clock;
    FakeRandom Random;
    FakeDevice Device;
    FakeSoundOutput Sounds;
    FakeNetworkStatus Network;
    FakeConsentService Consent;
    FakeNotifications Notifications;

    QStringList Toasts;
    bool HasAskedToQuit = false;

private:
    class FrameFilter;

    /// Whether a worker thread is at work. Game time waits for it, so that a test runs the same on any machine.
    static bool IsBusy();
    void BindFakes(Container& container);

    bool _isPaused = false;
    QTemporaryDir _folder;
    std::unique_ptr<FrameFilter> _frameFilter;
    std::unique_ptr<Application> _application;
};
