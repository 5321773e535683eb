#include "platform/desktop/FileReports.h"

#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"

#include <QCoreApplication>
#include <QThread>

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

/// The reports that take the log; the log has one handler at a time. Read and written on the main thread only.
FileReports* engineLogReports = nullptr;
/// The handler that was there before, which every line still reaches. Read from any thread.
std::atomic<QtMessageHandler> engineLogPrevious = nullptr;
/// A line written while a line is being kept is not kept again. Main thread only, as the keeping is.
bool isKeepingLine = false;

using Object = nlohmann::ordered_json;

QByteArray TimedLine(const Object& members)
{
    Object line{{"time", Resolve<IClock>().UtcNow().toString(Qt::ISODate).toStdString()}};
    line.update(members);
    return QByteArray::fromStdString(line.dump());
}

Object ValueOf(const QString& text)
{
    return text.toStdString();
}

Object ValueOf(auto number)
{
    return number;
}

} // namespace

FileReports::FileReports(const QString& folder)
    : _analytics(folder + "/analytics.jsonl"), _crashes(folder + "/crashes.jsonl")
{}

FileReports::~FileReports()
{
    if (engineLogReports != this)
        return;
    engineLogReports = nullptr;
    if (_previousHandler == HandleEngineLine)
        return;
    // A handler that came later keeps its place. It passes its lines on to ours, which from now on only forwards them.
    const QtMessageHandler current = qInstallMessageHandler(_previousHandler);
    if (current != HandleEngineLine)
        qInstallMessageHandler(current);
}

void FileReports::EnableEngineLog()
{
    if (_isEngineLogEnabled || engineLogReports)
        return;
    _isEngineLogEnabled = true;
    engineLogReports = this;
    _previousHandler = qInstallMessageHandler(HandleEngineLine);
    // Ours may still be in place, forwarding, from reports that have gone.
    if (_previousHandler != HandleEngineLine)
        engineLogPrevious = _previousHandler;
}

void FileReports::HandleEngineLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (const QtMessageHandler previous = engineLogPrevious.load())
        previous(type, context, message);
    else
        qt_message_output(type, context, message);
    if (type == QtDebugMsg)
        return;

    const auto keep = [message] {
        if (!engineLogReports || isKeepingLine)
            return;
        isKeepingLine = true;
        engineLogReports->Log(message);
        isKeepingLine = false;
    };
    // The search's thread logs too; the files are written on the main thread alone.
    auto* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        keep();
    else if (application)
        QMetaObject::invokeMethod(application, keep, Qt::QueuedConnection);
}

void FileReports::SetConsent(ConsentType type, bool isGranted)
{
    // The other kinds of consent are about ads, of which these files hold nothing.
    if (type != ConsentType::AnalyticsStorage)
        return;
    _analytics.SetConsent(isGranted);
    _crashes.SetConsent(isGranted);
    UpdateTrap();
}

void FileReports::LogEvent(const QString& name, const std::vector<Parameter>& parameters)
{
    if (!_isAnalyticsEnabled)
        return;

    Object event{{"event", name.toStdString()}, {"parameters", Object::object()}};
    for (const auto& [key, value] : parameters)
        event["parameters"][key.toStdString()] = std::visit([](const auto& each) { return ValueOf(each); }, value);
    if (!_userId.isEmpty())
        event["user"] = _userId.toStdString();
    _analytics.Append(TimedLine(event));
}

void FileReports::EnableCrashReports()
{
    _areCrashReportsEnabled = true;
    UpdateTrap();
}

void FileReports::SetCustomKey(const QString& key, const QString& value)
{
    AppendCrashLine({{"key", key.toStdString()}, {"value", value.toStdString()}});
}

void FileReports::Log(const QString& line)
{
    AppendCrashLine({{"log", line.toStdString()}});
}

void FileReports::RecordError(const QString& message)
{
    AppendCrashLine({{"error", message.toStdString()}});
}

void FileReports::AppendCrashLine(const Object& members)
{
    if (_areCrashReportsEnabled)
        _crashes.Append(TimedLine(members));
}

void FileReports::UpdateTrap()
{
    _trap.reset();
    if (_areCrashReportsEnabled && _crashes.IsKept())
        _trap.emplace(_crashes.Path());
}
