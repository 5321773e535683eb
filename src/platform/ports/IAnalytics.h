#pragma once

#include <QString>

#include <variant>
#include <vector>

/// Takes the reports of what the player does.
class IAnalytics
{
public:
    enum class ConsentType
    {
        AdPersonalization,
        AnalyticsStorage,
        AdStorage,
        AdUserData
    };

    struct Parameter
    {
        QString Name;
        std::variant<qint64, double, QString> Value;
    };

    /// The service's own name for the event of a posted score.
    static constexpr const char* PostScoreEvent = "post_score";

    virtual ~IAnalytics() = default;
    virtual void EnableAnalytics() = 0;
    virtual void SetAnalyticsUserId(const QString& id) = 0;
    virtual void SetConsent(ConsentType type, bool isGranted) = 0;
    virtual void LogEvent(const QString& name, const std::vector<Parameter>& parameters) = 0;
};
