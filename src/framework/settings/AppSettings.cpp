/*
 * Keeps the player's settings in the store and tells listeners when they change. The constructor
 * fills in defaults for missing keys, and Initialize then works out whether the version is new and
 * counts the launch. The events and the first-launch flag live in a separate shared state, which
 * the static accessors reach without creating AppSettings.
 */
#include "framework/settings/AppSettings.h"

#include "framework/base/DebugLogger.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/Preferences.h"

namespace {

/// Apart from the instance, so that following a setting does not write the defaults.
struct SettingsState
{
    Event<> MusicChanged;
    Event<> VibroChanged;
    Event<> View3DChanged;
    Event<> CapturedChess;
    Event<> HideCompleted;
    bool IsFirstLaunch = false;
};

SettingsState& State()
{
    return Container::Current().Shared<SettingsState>();
}

} // namespace

AppSettings& AppSettings::Instance()
{
    return Container::Current().Shared<AppSettings>();
}

AppSettings::AppSettings()
{
    // Only a missing key gets the default, so a stored false survives. The default goes through
    // the setter, so anyone already subscribed to MusicChanged hears of it.
    if (!Store::Exists(PreferencesKeys::Music))
        SetIsMusicOn(true);
    if (!Store::Exists(PreferencesKeys::Vibro))
        SetIsVibroOn(true);
    if (!Store::Exists(PreferencesKeys::ShowMove))
        SetIsShowMove(true);
    if (!Store::Exists(PreferencesKeys::ShowHint))
        SetIsShowHint(true);
    if (!Store::Exists(PreferencesKeys::IsHideComplete))
        SetIsHideComplete(false);
    if (!Store::Exists(PreferencesKeys::MenuSubPage))
        SetMenuSubPage({{0, 1}, {1, 5}, {2, 10}, {3, 0}, {4, 0}});
    if (!Store::Exists(PreferencesKeys::LastDateLaunch))
        SetLastDateTime(Resolve<IClock>().Today().toString(LastDateFormat));
}

void AppSettings::Initialize()
{
    // Must run before the current version is stored, or the two would match at every launch.
    IsNewVertion = AppVersion() != LastAppVersion();
    SetLastAppVersion(AppVersion());

    const int launches = Store::GetInt(PreferencesKeys::CountLaunch);
    // Reads the count from before this launch: a stored 0 sets the flag and leaves _countLaunch at
    // 1, and the next launch reads 1 and clears it. Calling Initialize twice in one run would
    // count as two launches.
    State().IsFirstLaunch = launches <= 0;
    Store::Increment(PreferencesKeys::CountLaunch);
    _countLaunch = Store::GetInt(PreferencesKeys::CountLaunch);

    DebugLogger::Log("Initialized AppSettings complete");
}

QString AppSettings::AppVersion()
{
    return Resolve<IDevice>().AppVersion();
}

bool AppSettings::IsFirstLaunch()
{
    return State().IsFirstLaunch;
}

bool AppSettings::IsFirstLaunchTodayOffer()
{
    const int today = Resolve<IClock>().Today().day();
    if (Store::GetInt(PreferencesKeys::IsFirstLaunchTodayOffer) == today)
        return false;
    // Asking uses the answer up: once the day is stored, a second call on that day returns false.
    Store::SetInt(PreferencesKeys::IsFirstLaunchTodayOffer, today);
    return true;
}

QDateTime AppSettings::LockitFileDate(const QString& fileName)
{
    // Each file has its own key, made of the base key, an underscore and the file name. The bare
    // base key is a separate entry, which TakeSharedLockitFileDate reads.
    return Store::GetDateTime(PreferencesKeys::LockitFileDate + ('_' + fileName));
}

void AppSettings::SetLockitFileDate(const QString& fileName, const QDateTime& value)
{
    Store::SetDateTime(PreferencesKeys::LockitFileDate + ('_' + fileName), value);
}

std::optional<QDateTime> AppSettings::TakeSharedLockitFileDate()
{
    if (!Store::Exists(PreferencesKeys::LockitFileDate))
        return std::nullopt;
    const QDateTime date = Store::GetDateTime(PreferencesKeys::LockitFileDate);
    // The date is read before its key is deleted, so it is handed out once; later calls return
    // nothing unless the key is written again.
    Preferences::Instance().DeleteKey(PreferencesKeys::LockitFileDate);
    return date;
}

Event<>& AppSettings::MusicChanged()
{
    return State().MusicChanged;
}

Event<>& AppSettings::VibroChanged()
{
    return State().VibroChanged;
}

Event<>& AppSettings::View3DChanged()
{
    return State().View3DChanged;
}

Event<>& AppSettings::CapturedChess()
{
    return State().CapturedChess;
}

Event<>& AppSettings::HideCompleted()
{
    return State().HideCompleted;
}

void AppSettings::SetIsMusicOn(bool value)
{
    // Stored before the event is raised, so a handler that reads the setting back gets the new
    // value. The event is raised even when the value has not changed.
    Store::SetBool(PreferencesKeys::Music, value);
    MusicChanged().Raise();
}

void AppSettings::SetIsVibroOn(bool value)
{
    Store::SetBool(PreferencesKeys::Vibro, value);
    VibroChanged().Raise();
}

void AppSettings::SetIsHideComplete(bool value)
{
    Store::SetBool(PreferencesKeys::IsHideComplete, value);
    HideCompleted().Raise();
}

void AppSettings::SetIsCapturedChess(bool value)
{
    Store::SetBool(PreferencesKeys::CapturedChess, value);
    CapturedChess().Raise();
}

void AppSettings::SetIs3D(bool value)
{
    Store::SetBool(PreferencesKeys::Is3D, value);
    View3DChanged().Raise();
}

void AppSettings::SetMenuPage(int value)
{
    Store::SetInt(PreferencesKeys::MenuPage, value);
    // Saves at once and raises no event, so code that shows the page is not told of the change.
    Preferences::Instance().Save();
}

void AppSettings::SetMenuSubPage(const std::map<int, int>& value)
{
    Store::SetDicInt(PreferencesKeys::MenuSubPage, value);
    Preferences::Instance().Save();
}
