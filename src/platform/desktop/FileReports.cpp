#include "platform/desktop/FileReports.h"

#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"

#include <nlohmann/json.hpp>

namespace {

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
