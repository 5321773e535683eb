#pragma once

#include "platform/desktop/CrashTrap.h"
#include "platform/desktop/ReportLog.h"
#include "platform/ports/IAnalytics.h"
#include "platform/ports/ICrashReports.h"

#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

/// Analytics and crash reports as JSON lines in "analytics.jsonl" and "crashes.jsonl". Nothing leaves the computer,
/// and nothing is kept without the consent to analytics storage.
class FileReports : public IAnalytics, public ICrashReports
{
public:
    explicit FileReports(const QString& folder);
    FileReports(const FileReports&) = delete;
    FileReports& operator=(const FileReports&) = delete;
    ~FileReports() override;

    void EnableAnalytics() override { _isAnalyticsEnabled = true; }
    void SetAnalyticsUserId(const QString& id) override { _userId = id; }
    void SetConsent(ConsentType type, bool isGranted) override;
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters) override;

    void EnableCrashReports() override;
    /// Takes over the log while it lives, and passes each line on to the log's previous handler.
    void EnableEngineLog() override;
    void SetCrashUserId(const QString& id) override { SetCustomKey("user", id); }
    void SetCustomKey(const QString& key, const QString& value) override;
    void Log(const QString& line) override;
    void RecordError(const QString& message) override;

private:
    void AppendCrashLine(const nlohmann::ordered_json& members);
    void UpdateTrap();
    static void HandleEngineLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

    ReportLog _analytics;
    ReportLog _crashes;
    std::optional<CrashTrap> _trap;
    QString _userId;
    bool _isAnalyticsEnabled = false;
    bool _areCrashReportsEnabled = false;
    bool _isEngineLogEnabled = false;
    QtMessageHandler _previousHandler = nullptr;
};
