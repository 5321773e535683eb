/*
 * Receives Qt's log messages while at least one watch lives. Watches nest: a new one becomes the
 * innermost and points to the one before it, and each message travels this chain from the inside
 * out. Every watch on the way stores the line and, if it is still a fault by then, hands it to its
 * callback.
 */
#include "support/LogWatch.h"

#include "framework/base/DebugLogger.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

/// A long soak would otherwise grow without end.
constexpr qsizetype MaxLines = 5000;

LogWatch* innermost = nullptr;
// Recursive, because a callback runs while the lock is held and may itself call Count.
std::recursive_mutex logMutex;

bool IsFault(QtMsgType type, const QString& message)
{
    static const QRegularExpression fromQt(
        R"(^(qrc:|<Unknown File>|Q(Object|Qml|Quick|Painter|Animation|Abstract|Variant|String|Image|Color|Font)\w*:))");
    // The development log writes its error lines as critical ones: they report a failure that the game handles.
    if (type == QtCriticalMsg && message.startsWith(DebugLogger::Prefix))
        return false;
    return type == QtCriticalMsg || type == QtFatalMsg || (type == QtWarningMsg && fromQt.match(message).hasMatch());
}

} // namespace

LogWatch::LogWatch(std::function<void(const QString&)> onFault) : _onFault(std::move(onFault))
{
    const std::scoped_lock lock(logMutex);
    _outer = std::exchange(innermost, this);
    _outerHandler = qInstallMessageHandler(Handle);
}

// Puts back the handler and the watch that were in place before, so watches must end in the
// reverse order of their creation.
LogWatch::~LogWatch()
{
    const std::scoped_lock lock(logMutex);
    qInstallMessageHandler(_outerHandler);
    innermost = _outer;
}

int LogWatch::Count(const QString& text) const
{
    const std::scoped_lock lock(logMutex);
    return static_cast<int>(_lines.filter(text).size());
}

void LogWatch::Handle(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    const std::scoped_lock lock(logMutex);
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("TAVRIN_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));

    bool isFault = IsFault(type, message);
    for (LogWatch* watch = innermost; watch; watch = watch->_outer) {
        // Once 5000 lines are held the oldest makes room, so Count sees only the latest 5000.
        if (watch->_lines.size() == MaxLines)
            watch->_lines.removeFirst();
        watch->_lines += message;
        // An allowed text clears the fault for this watch and those further out. A watch further
        // in has already had its turn.
        if (std::ranges::any_of(watch->_allowed, [&](const QString& text) { return message.contains(text); }))
            isFault = false;
        if (isFault && watch->_onFault)
            watch->_onFault(message);
    }
}
