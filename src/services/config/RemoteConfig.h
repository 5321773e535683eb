#pragma once

#include "data/IRemoteValues.h"
#include "data/levels/CalendarConfig.h"
#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"
#include "platform/ports/IConfigSource.h"
#include "services/config/LenientJson.h"

/// The numbers and tables that tune the game. The built-in values answer from the start; the remote ones lie over them
/// once RemoteConfigInitializeSignal has been fired, which a late fetch does a second time.
///
/// A missing key, or a value of another kind than was asked for, is logged and answered with null, 0 or false.
class RemoteConfig : public QObject, public IInitializable, public IRemoteValues, public SingleInstance<RemoteConfig>
{
public:
    /// The fetch has ended, or is no longer waited for.
    static bool IsComplete() { return Instance()._isComplete; }

    RemoteConfig();
    void Initialize() override;

    QString GetValueStr(const QString& key) const;
    int GetValueInt(const QString& key) const override;
    bool GetValueBool(const QString& key) const;
    double GetValueDouble(const QString& key) const;
    /// The value read with LenientJson.
    nlohmann::json GetValueJson(const QString& key) const;

    /// The value read with LenientJson into a T that has a from_json.
    template <class T>
    std::optional<T> GetValue(const QString& key) const
    {
        const nlohmann::json json = GetValueJson(key);
        try {
            return json.is_null() ? std::nullopt : std::optional(json.get<T>());
        } catch (const nlohmann::json::exception& error) {
            LogUnreadable(error.what());
            return std::nullopt;
        }
    }

    /// The reward calendar of a month from 1 to 12. Empty when the table is unreadable.
    std::vector<CalendarConfig> GetCalendar(int month) const;

private:
    static void LogUnreadable(const QString& reason);

    void OnInitializeServices();
    /// The built-in value of every key.
    void SetDefaultsValue();
    void SetDefaultsAndFetch();
    Routine WaitAndFakeComplete();
    Routine CompleteWithoutSdk();
    void ActivateValues();
    void Complete();
    std::optional<QString> Find(const QString& key) const;

    IConfigSource::Defaults _defaults;
    IConfigSource::Values _values;
    bool _isComplete = false;
};

/// What is not a whole number counts as 0, so a faulty day pays nothing and spoils no other.
void from_json(const nlohmann::json& json, CalendarConfig& day);
