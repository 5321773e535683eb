/*
 * Gives the settings code one fixed text for each value that it keeps through PreferencesWrapper.
 * A key carries no type, so its getter and setter must use the same encoding: a bool is text, a
 * date is ISO text, a map is JSON. The same store also holds the badge marks that UIBadge names
 * itself, starting with "_badge_", and a date for each language file, so a new text must not run
 * into those either.
 */
#pragma once

/// The keys of the preferences store. Players' stored values depend on the texts, even where they mislead.
namespace PreferencesKeys {

inline constexpr char UserEnergyTimer[] = "energy_time";
// Holds the vibration setting, despite its text. Changing the text would make a stored choice
// unreadable.
inline constexpr char Vibro[] = "SoundStatusKey";
inline constexpr char Music[] = "MusicStatusKey";
inline constexpr char ShowMove[] = "ShowMoveKey";
inline constexpr char ShowHint[] = "ShowHintKey";
inline constexpr char CapturedChess[] = "CapturedChessKey";
// Not inverted, despite its text: "1" here means that the 3D view is on.
inline constexpr char Is3D[] = "Is2D";
inline constexpr char LastAppVerstion[] = "version";
inline constexpr char SessionID[] = "sessionID";
inline constexpr char IndexViewFree[] = "IndexViewFree";
inline constexpr char IndexViewHistory[] = "IndexViewHistory";
inline constexpr char IndexViewOtherLight[] = "IndexViewOtherLight";
inline constexpr char IndexViewOtherMedium[] = "IndexViewOtherMedium";
inline constexpr char IndexViewOtherHard[] = "IndexViewOtherHard";
inline constexpr char IsHideComplete[] = "IsHideComplete";
inline constexpr char MenuPage[] = "MenuPage";
// A JSON object from page to sub-page, so {"1":3} means sub-page 3 on page 1.
inline constexpr char MenuSubPage[] = "MenuSubPage_new";
inline constexpr char IndexCustomLevel[] = "CountCustomLevel";
inline constexpr char PanelDeleteLevelShow[] = "PanelDeleteLevelShow";
inline constexpr char IndexCustomGameType[] = "IndexCustomGameType";
inline constexpr char IndexCustomGameLength[] = "IndexCustomGameLength";
inline constexpr char IndexCustomGameMove[] = "IndexCustomGameMove";
inline constexpr char IndexCustomCountGameMove[] = "IndexCustomCountGameMove";
inline constexpr char IsNeedSynchronize[] = "IsNeedSynchronize";
/// Followed by the file name; alone, the date that every language file once shared.
inline constexpr char LockitFileDate[] = "LockitFileDate";
inline constexpr char LevelFileDate[] = "LevelFileDate";
inline constexpr char DailyFileDate[] = "DailyFileDate";
inline constexpr char CountLaunch[] = "CountLaunch";
inline constexpr char GameServiceAuth[] = "GoogleServiceAuth";
inline constexpr char ShowPopupBackup[] = "ShowPopupBackup";
// Text in AppSettings::LastDateFormat, not the ISO form that GetDateTime expects.
inline constexpr char LastDateLaunch[] = "LastDateLaunch";
inline constexpr char DailyOfferRewardDay[] = "DailyOfferRewardDay";
inline constexpr char DailyOfferRewardIndex[] = "DailyOfferRewardIndex";
// Kept as an integer, not as the text of a bool. Consent counts as given at exactly 1, so a
// missing key reads as not accepted.
inline constexpr char OverrideGdprKey[] = "OverrideGdprKey";
inline constexpr char IsFirstLaunchTodayOffer[] = "IsFirstLaunchTodayOffer";

// Reserved: nothing reads these, and a new setting must not take their texts.
inline constexpr char UserEnergy[] = "energy";
inline constexpr char UserGender[] = "Gender";
inline constexpr char UserName[] = "NickName";
inline constexpr char Rate[] = "rate_it_key";
inline constexpr char ServerTimeDifference[] = "server_time";
inline constexpr char ServerTimeChanged[] = "is_server_time_changed";
inline constexpr char DayOfClickAd[] = "DayOfClickAd";
inline constexpr char GameRulesType[] = "GameRulesType";
inline constexpr char VibroCompleteEnabled[] = "VibroCompleteEnabled";
inline constexpr char VibroWrongEnabled[] = "VibroWrongEnabled";
inline constexpr char VibroRightEnabled[] = "VibroRightEnabled";
inline constexpr char BoosterHelpCount[] = "BoosterHelpCount";
inline constexpr char CountNewLevel[] = "CountNewLevel";
inline constexpr char IsInitDataBackend[] = "IsInitDataBackend";

} // namespace PreferencesKeys
