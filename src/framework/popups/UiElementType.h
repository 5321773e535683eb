#pragma once

#include <QString>

/// The kinds of popup. Their names appear in analytics events.
enum class UiElementType
{
    None = 0,
    DarkAlpha = 1,
    PopupNewGame = 2,
    PopupWinLose = 3,
    Pause = 4,
    Tutorial = 5,
    PopupLoadOut = 6,
    PopupHelp = 7,
    PopupCredits = 8,
    PopupOutOfLimit = 9,
    Settings = 10,
    PlayerInfo = 11,
    BuyEnergy = 12,
    RateIt = 13,
    LoadingBar = 14,
    TimeAttention = 15,
    InfoMath = 16,
    Dialog = 17,
    PopupInfoUpdate = 18,
    PopupSettings = 19,
    PopupPromotion = 20,
    PopupShowLock = 21,
    PopupShowLockThemesBoard = 22,
    PopupCustomSettings = 24,
    PopupUserReport = 25,
    PopupShowBackup = 26,
    PopupThemesBoard = 27,
    PopupThemesPiece = 28,
    PopupThemesLock = 29,
    PopupShowLockBoost = 30,
    PopupLockit = 31,
    PopupDailyOffer = 32,
    PopupReward = 33,
    PopupShop = 34,
};

QString ToString(UiElementType type);

/// Buttons whose object names are fixed.
namespace UiElementButton {
inline constexpr auto BtnPrevious = "BtnPrevious";
inline constexpr auto BtnNext = "BtnNext";
inline constexpr auto Settings = "Settings";
} // namespace UiElementButton

namespace UiConstants {

inline constexpr auto ElementsPrefabsPath = "Prefabs/UI/";

/// The resource path of a kind's template, or nothing for a kind that has none.
QString TemplatePath(UiElementType type);

} // namespace UiConstants
