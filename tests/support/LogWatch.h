#pragma once

#include <QStringList>

#include <functional>

/// Takes the place of the log while it lives. Set TAVRIN_TEST_LOG to see the lines as well.
class LogWatch
{
public:
    /// `onFault` gets each line that shows a fault of the program: a warning of QML or of Qt itself, or a critical one.
    explicit LogWatch(std::function<void(const QString&)> onFault = {});
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// The number of lines so far that contain the text.
    int Count(const QString& text) const;
    bool Contains(const QString& text) const { return Count(text) > 0; }
    /// Lets faults that contain the text pass, for a test that provokes one.
    void Allow(const QString& text) { _allowed += text; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::function<void(const QString&)> _onFault;
    QStringList _lines;
    QStringList _allowed;
    LogWatch* _outer;
    QtMessageHandler _outerHandler;
};
