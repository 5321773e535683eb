/*
 * Runs the built program as a process of its own on a private Xvfb screen, and works it from
 * outside. The constructor starts the X server and prepares the environment that the program
 * shares with the xdotool calls. Launch starts the program, whose output gathers in a log as it is
 * read. The destructor ends the program before the server that it draws on.
 */
#include "support/RealGame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

namespace {

QString SizeText()
{
    return QString("%1x%2").arg(RealGame::WindowSize.width()).arg(RealGame::WindowSize.height());
}

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

RealGame::RealGame(QString dataFolder, bool usesOpenGL) : _dataFolder(std::move(dataFolder))
{
    // With "-displayfd 1" the server chooses a free display and writes its number to standard
    // output when it is ready, so the wait below also shows that it is up. "-noreset" keeps it
    // going when its last client leaves, and "-fbdir" puts the screen where Screen() reads it.
    _server.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", SizeText() + "x24", "-fbdir", _home.path()});
    if (!_server.waitForReadyRead())
        throw std::runtime_error("Xvfb did not start");

    // A line of "99" becomes ":99".
    _environment.insert("DISPLAY", ':' + QString(_server.readLine()).trimmed());
    _environment.insert("HOME", _home.path());
    _environment.insert("XDG_RUNTIME_DIR", _home.path());
    _environment.insert("LANG", "C.UTF-8");
    _environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    // Qt may otherwise log to the system's journal, and HasLogged would find nothing.
    _environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    if (!usesOpenGL)
        _environment.insert("QT_QUICK_BACKEND", "software");
    // The process takes a copy, so this has to follow the inserts above.
    _program.setProcessEnvironment(_environment);
    _program.setProcessChannelMode(QProcess::MergedChannels);
}

RealGame::~RealGame()
{
    Kill();
    _server.terminate();
    _server.waitForFinished();
}

void RealGame::UseSettings(const QByteArray& lines)
{
    _settings = _home.filePath("tavrin.conf");
    QFile file(_settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines + '\n') != lines.size() + 1)
        throw std::runtime_error("cannot write the settings file");
}

void RealGame::Launch(const QString& link)
{
    QStringList arguments{"--data-dir", _dataFolder, "--size", SizeText()};
    if (!_settings.isEmpty())
        arguments += {"--settings", _settings};
    if (!link.isEmpty())
        arguments += link;
    _log.clear();
    _program.start(QCoreApplication::applicationDirPath() + "/tavrin", arguments);
}

bool RealGame::Terminate()
{
    _program.terminate();
    const bool hasEnded = _program.waitForFinished();
    // Read after the wait, so that the lines written while shutting down are in the log too.
    _log += _program.readAll();
    return hasEnded && _program.exitStatus() == QProcess::NormalExit && _program.exitCode() == 0;
}

void RealGame::Kill()
{
    _program.kill();
    _program.waitForFinished();
}

bool RealGame::HasEnded()
{
    // The state changes only when QProcess gets to look at its child. The wait of zero lets it do
    // so without an event loop.
    return _program.state() == QProcess::NotRunning || _program.waitForFinished(0);
}

void RealGame::Click(QPoint point) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(_environment);
    xdotool.start("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
    xdotool.waitForFinished();
}

void RealGame::Press(const QString& key) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(_environment);
    xdotool.start("xdotool", {"key", key});
    xdotool.waitForFinished();
}

QImage RealGame::Screen() const
{
    // The server keeps its screen as a window dump, whose last bytes are the pixels.
    const QByteArray dump = ContentOf(_home.filePath("Xvfb_screen0"));
    QImage screen(WindowSize, QImage::Format_RGB32);
    // Takes 540 × 960 × 4 = 2,073,600 bytes from the end, whatever the length of the header. The
    // dump must hold at least that many.
    std::ranges::copy(dump.last(screen.sizeInBytes()), screen.bits());
    return screen.convertToFormat(QImage::Format_RGB888);
}

bool RealGame::HasLogged(const char* text)
{
    // Fetches what has arrived without blocking. Searching the whole log also finds a text that
    // came in two pieces.
    _program.waitForReadyRead(0);
    _log += _program.readAll();
    return _log.contains(text);
}

double RealGame::ProcessorSeconds() const
{
    constexpr int UserTime = 13;
    constexpr int SystemTime = 14;
    // Counted from zero, fields 13 and 14 are in clock ticks: 250 and 50 at 100 a second make 3
    // seconds. The positions hold only while the program's name, an earlier field, contains no
    // space.
    const QByteArrayList fields = ContentOf(QString("/proc/%1/stat").arg(_program.processId())).split(' ');
    return (fields.at(UserTime).toDouble() + fields.at(SystemTime).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool RealGame::Await(const std::function<bool()>& condition, double seconds)
{
    constexpr int PollMilliseconds = 5;
    const QDeadlineTimer deadline(qRound64(seconds * 1000));
    // The condition is tested before the deadline, so at least once. No events are processed
    // between tests, so the condition must fetch news itself, as HasLogged and HasEnded do.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(PollMilliseconds);
    }
    return true;
}
