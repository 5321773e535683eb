#pragma once

#include "framework/settings/PreferencesKeys.h"
#include "framework/settings/PreferencesWrapper.h"
#include "platform/engine/Event.h"

#include <optional>

/// The player's settings and the game's small lasting states, each bound to its key in the preferences store.
/// A setter raises its event whether or not the value changed.
class AppSettings
{
public:
    /// The first call writes the defaults of the settings that have one. Until then they read as false or empty.
    static AppSettings& Instance();
    AppSettings();

    /// Counts this launch and notes whether the version has changed since the last.
    void Initialize();

    static QString AppVersion();
    /// False until Initialize has run.
    static bool IsFirstLaunch();
    /// True the first time that it is asked on a day. Only the day of the month is compared.
    static bool IsFirstLaunchTodayOffer();

    static Event<>& MusicChanged();
    static Event<>& VibroChanged();
    static Event<>& View3DChanged();
    static Event<>& CapturedChess();
    static Event<>& HideCompleted();

    // What the player chooses in the settings
    static bool IsMusicOn() { return Store::GetBool(PreferencesKeys::Music); }
    static void SetIsMusicOn(bool value);
    static bool IsVibroOn() { return Store::GetBool(PreferencesKeys::Vibro); }
    static void SetIsVibroOn(bool value);
    static bool IsShowMove() { return Store::GetBool(PreferencesKeys::ShowMove); }
    static void SetIsShowMove(bool value) { Store::SetBool(PreferencesKeys::ShowMove, value); }
    static bool IsShowHint() { return Store::GetBool(PreferencesKeys::ShowHint); }
    static void SetIsShowHint(bool value) { Store::SetBool(PreferencesKeys::ShowHint, value); }
    static bool IsHideComplete() { return Store::GetBool(PreferencesKeys::IsHideComplete); }
    static void SetIsHideComplete(bool value);
    static bool IsCapturedChess() { return Store::GetBool(PreferencesKeys::CapturedChess); }
    static void SetIsCapturedChess(bool value);
    static bool Is3D() { return Store::GetBool(PreferencesKeys::Is3D); }
    static void SetIs3D(bool value);

    // Where the player was in the menu
    static int MenuPage() { return Store::GetInt(PreferencesKeys::MenuPage); }
    static void SetMenuPage(int value);
    /// The sub-page last chosen on each page.
    static std::map<int, int> MenuSubPage() { return Store::GetDicInt(PreferencesKeys::MenuSubPage); }
    static void SetMenuSubPage(const std::map<int, int>& value);
    static float IndexViewHistory() { return Store::GetFloat(PreferencesKeys::IndexViewHistory); }
    static void SetIndexViewHistory(float value) { Store::SetFloat(PreferencesKeys::IndexViewHistory, value); }
    static float IndexViewFree() { return Store::GetFloat(PreferencesKeys::IndexViewFree); }
    static void SetIndexViewFree(float value) { Store::SetFloat(PreferencesKeys::IndexViewFree, value); }
    static float IndexViewOtherLight() { return Store::GetFloat(PreferencesKeys::IndexViewOtherLight); }
    static void SetIndexViewOtherLight(float value) { Store::SetFloat(PreferencesKeys::IndexViewOtherLight, value); }
    static float IndexViewOtherMedium() { return Store::GetFloat(PreferencesKeys::IndexViewOtherMedium); }
    static void SetIndexViewOtherMedium(float value) { Store::SetFloat(PreferencesKeys::IndexViewOtherMedium, value); }
    static float IndexViewOtherHard() { return Store::GetFloat(PreferencesKeys::IndexViewOtherHard); }
    static void SetIndexViewOtherHard(float value) { Store::SetFloat(PreferencesKeys::IndexViewOtherHard, value); }

    // Custom games
    static int IndexCustomLevel() { return Store::GetInt(PreferencesKeys::IndexCustomLevel); }
    static void SetIndexCustomLevel(int value) { Store::SetInt(PreferencesKeys::IndexCustomLevel, value); }
    static int IndexCustomGameType() { return Store::GetInt(PreferencesKeys::IndexCustomGameType); }
    static void SetIndexCustomGameType(int value) { Store::SetInt(PreferencesKeys::IndexCustomGameType, value); }
    static int CustomGameLength() { return Store::GetInt(PreferencesKeys::IndexCustomGameLength); }
    static void SetCustomGameLength(int value) { Store::SetInt(PreferencesKeys::IndexCustomGameLength, value); }
    static int CustomGameMove() { return Store::GetInt(PreferencesKeys::IndexCustomGameMove); }
    static void SetCustomGameMove(int value) { Store::SetInt(PreferencesKeys::IndexCustomGameMove, value); }
    static int CustomGameCountMove() { return Store::GetInt(PreferencesKeys::IndexCustomCountGameMove); }
    static void SetCustomGameCountMove(int value) { Store::SetInt(PreferencesKeys::IndexCustomCountGameMove, value); }
    static bool IsPanelDeleteLevelShow() { return Store::GetBool(PreferencesKeys::PanelDeleteLevelShow); }
    static void SetIsPanelDeleteLevelShow(bool value) { Store::SetBool(PreferencesKeys::PanelDeleteLevelShow, value); }

    // The daily offer
    static int DailyOfferRewardDay() { return Store::GetInt(PreferencesKeys::DailyOfferRewardDay); }
    static void SetDailyOfferRewardDay(int value) { Store::SetInt(PreferencesKeys::DailyOfferRewardDay, value); }
    static int DailyOfferRewardIndex() { return Store::GetInt(PreferencesKeys::DailyOfferRewardIndex); }
    static void SetDailyOfferRewardIndex(int value) { Store::SetInt(PreferencesKeys::DailyOfferRewardIndex, value); }

    // The dates of the downloaded data files
    /// Of each language file by its name, so that the download of one language hides no update of another.
    static QDateTime LockitFileDate(const QString& fileName);
    static void SetLockitFileDate(const QString& fileName, const QDateTime& value);
    /// The one date that every language file shared in earlier versions, which this forgets. Null when there is none.
    static std::optional<QDateTime> TakeSharedLockitFileDate();
    static QDateTime LevelFileDate() { return Store::GetDateTime(PreferencesKeys::LevelFileDate); }
    static void SetLevelFileDate(const QDateTime& value) { Store::SetDateTime(PreferencesKeys::LevelFileDate, value); }
    static QDateTime DailyFileDate() { return Store::GetDateTime(PreferencesKeys::DailyFileDate); }
    static void SetDailyFileDate(const QDateTime& value) { Store::SetDateTime(PreferencesKeys::DailyFileDate, value); }

    // Sign-in, cloud copies and consent
    static bool IsGameServiceAuth() { return Store::GetBool(PreferencesKeys::GameServiceAuth); }
    static void SetIsGameServiceAuth(bool value) { Store::SetBool(PreferencesKeys::GameServiceAuth, value); }
    static bool IsShowPopupBackup() { return Store::GetBool(PreferencesKeys::ShowPopupBackup); }
    static void SetIsShowPopupBackup(bool value) { Store::SetBool(PreferencesKeys::ShowPopupBackup, value); }
    static bool IsNeedSynchronize() { return Store::GetBool(PreferencesKeys::IsNeedSynchronize); }
    static void SetIsNeedSynchronize(bool value) { Store::SetBool(PreferencesKeys::IsNeedSynchronize, value); }
    static bool IsGDPRAccepted() { return Store::GetInt(PreferencesKeys::OverrideGdprKey) == 1; }
    static void SetIsGDPRAccepted(bool value) { Store::SetInt(PreferencesKeys::OverrideGdprKey, value ? 1 : 0); }

    // Launches
    static int SessionId() { return Store::GetInt(PreferencesKeys::SessionID); }
    static void SetSessionId(int value) { Store::SetInt(PreferencesKeys::SessionID, value); }
    static QString LastAppVersion() { return Store::GetString(PreferencesKeys::LastAppVerstion); }
    static void SetLastAppVersion(const QString& value) { Store::SetString(PreferencesKeys::LastAppVerstion, value); }
    /// A day, in LastDateFormat.
    static QString LastDateTime() { return Store::GetString(PreferencesKeys::LastDateLaunch); }
    static void SetLastDateTime(const QString& value) { Store::SetString(PreferencesKeys::LastDateLaunch, value); }
    static constexpr char LastDateFormat[] = "dd.MM.yyyy";

    /// Whether this is the first launch of this version.
    bool IsNewVertion = false;
    int LastRateItShowLevel = 0;

private:
    using Store = PreferencesWrapper;

    /// The launches counted, this one included.
    int _countLaunch = 0;
};
