#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

/// The real program in a real window, on an X server of its own that is just as large, with a real pointer.
class RealGame
{
public:
    static constexpr QSize WindowSize{540, 960};

    /// Without OpenGL the window is drawn in software, which starts sooner and leaves out the 3D view.
    explicit RealGame(QString dataFolder, bool usesOpenGL = true);
    ~RealGame();

    /// Gives the launches from now on a settings file with these lines, such as "development = true", which logs moves.
    void UseSettings(const QByteArray& lines);
    void Launch(const QString& link = {});
    /// Sends SIGTERM, and answers whether the program then ended in good order.
    bool Terminate();
    void Kill();
    bool HasEnded();

    void Click(QPoint point) const;
    /// Presses and releases a key of this name, such as "Escape".
    void Press(const QString& key) const;
    QImage Screen() const;
    /// Whether the program has logged this since its launch.
    bool HasLogged(const char* text);
    const QByteArray& Log() const { return _log; }
    /// The processor time that the program has used so far.
    double ProcessorSeconds() const;

    /// Tests the condition again and again, and answers whether it came to hold in time.
    static bool Await(const std::function<bool()>& condition, double seconds = 120);

private:
    QString _dataFolder;
    QTemporaryDir _home;
    QString _settings;
    QProcessEnvironment _environment;
    QProcess _server;
    QProcess _program;
    QByteArray _log;
};
