/*
 * Maps each popup kind to its name and template path through one constant table. ToString and
 * TemplatePath both look the kind up with KindOf, so they agree on how a kind without a row is
 * treated: as None.
 */
#include "framework/popups/UiElementType.h"

#include <algorithm>
#include <array>

namespace {

struct Kind
{
    UiElementType Type;
    const char* Name;
    // Null for a kind that has no template, which TemplatePath turns into an empty string.
    const char* Path;
};

// The None row must stay first, because KindOf falls back to the front of the table. The other
// rows may stand in any order, since they are found by Type and not by position; the enum skips
// from 22 to 24, so its values would not serve as indexes. Paths cannot be derived from names:
// Pause uses "Popups/PopupPause", and Settings shares its template with PopupSettings.
constexpr auto UiPrefabNames = std::to_array<Kind>({
    {UiElementType::None, "None", nullptr},
    {UiElementType::DarkAlpha, "DarkAlpha", "Popups/DarkAlpha"},
    {UiElementType::PopupNewGame, "PopupNewGame", "Popups/PopupNewGame"},
    {UiElementType::PopupWinLose, "PopupWinLose", "Popups/PopupWinLose"},
    {UiElementType::Pause, "Pause", "Popups/PopupPause"},
    {UiElementType::Tutorial, "Tutorial", nullptr},
    {UiElementType::PopupLoadOut, "PopupLoadOut", "Popups/PopupLoadOut"},
    {UiElementType::PopupHelp, "PopupHelp", "Popups/PopupHelp"},
    {UiElementType::PopupCredits, "PopupCredits", "Popups/PopupCredits"},
    {UiElementType::PopupOutOfLimit, "PopupOutOfLimit", "Popups/PopupOutOfLimit"},
    {UiElementType::Settings, "Settings", "Popups/PopupSettings"},
    {UiElementType::PlayerInfo, "PlayerInfo", "Popups/PopupPlayerInfo"},
    {UiElementType::BuyEnergy, "BuyEnergy", "Popups/PopupBuyEnergy"},
    {UiElementType::RateIt, "RateIt", "Popups/PopupRateIt"},
    {UiElementType::LoadingBar, "LoadingBar", "Popups/PopupLoadingBar"},
    {UiElementType::TimeAttention, "TimeAttention", "Popups/PopupTimeAttention"},
    {UiElementType::InfoMath, "InfoMath", "Popups/PopupInfoMath"},
    {UiElementType::Dialog, "Dialog", "Popups/PopupDialog"},
    {UiElementType::PopupInfoUpdate, "PopupInfoUpdate", "Popups/PopupInfoUpDate"},
    {UiElementType::PopupSettings, "PopupSettings", "Popups/PopupSettings"},
    {UiElementType::PopupPromotion, "PopupPromotion", "Popups/PopupPromotion"},
    {UiElementType::PopupShowLock, "PopupShowLock", "Popups/PopupShowLock"},
    {UiElementType::PopupShowLockThemesBoard, "PopupShowLockThemesBoard", nullptr},
    {UiElementType::PopupCustomSettings, "PopupCustomSettings", "Popups/PopupCustomSettings"},
    {UiElementType::PopupUserReport, "PopupUserReport", "Popups/UserReporting"},
    {UiElementType::PopupShowBackup, "PopupShowBackup", "Popups/PopupShowBackup"},
    {UiElementType::PopupThemesBoard, "PopupThemesBoard", "Popups/PopupThemes"},
    {UiElementType::PopupThemesPiece, "PopupThemesPiece", "Popups/PopupThemesPiece"},
    {UiElementType::PopupThemesLock, "PopupThemesLock", "Popups/PopupThemesLock"},
    {UiElementType::PopupShowLockBoost, "PopupShowLockBoost", "Popups/PopupShowLockBoost"},
    {UiElementType::PopupLockit, "PopupLockit", "Popups/PopupLockit"},
    {UiElementType::PopupDailyOffer, "PopupDailyOffer", "Popups/PopupDailyOffer"},
    {UiElementType::PopupReward, "PopupReward", "Popups/PopupReward"},
    {UiElementType::PopupShop, "PopupShop", "Popups/PopupShop"},
});

// The reference points into the constant table, so it stays valid for the whole run.
const Kind& KindOf(UiElementType type)
{
    const auto* kind = std::ranges::find(UiPrefabNames, type, &Kind::Type);
    return kind == UiPrefabNames.end() ? UiPrefabNames.front() : *kind;
}

} // namespace

QString ToString(UiElementType type)
{
    return KindOf(type).Name;
}

QString UiConstants::TemplatePath(UiElementType type)
{
    const char* path = KindOf(type).Path;
    // Pause gives "Prefabs/UI/Popups/PopupPause", while Tutorial gives an empty string. The prefix
    // is made a QString first because two plain character pointers cannot be added.
    return path ? QString(ElementsPrefabsPath) + path : QString();
}
