#pragma once

#include <array>

/// The names of the clips.
namespace SoundConstants {

/// Where the clips lie: "Sounds/btn1" is the file sounds/btn1.wav of the assets.
inline constexpr auto MusicPath = "Sounds/";

// These five begin with the Cyrillic letter that looks like a "c", as their files do.
inline constexpr std::array ListSoundChessDrop{"\u0441hess_drop", "\u0441hess_step&drop"};
inline constexpr std::array ListSoundChessStep{"\u0441hess_step01", "\u0441hess_step02", "\u0441hess_step03"};

/// By ActionType. A voice's locale follows the name.
inline constexpr std::array ListSoundChessAction{"", "Check", "Check_and_Mate", "Pat"};
/// By ListUIEffectType.
inline constexpr std::array ListUIEffect{
    "btn1", "btn2", "ButtonClick", "sound_dc_continue", "sound_magic_wind", "sound_undo", "sound_hint", "sound_error"};
inline constexpr std::array ListDailyOffer{"daily_offer_reward", "daily_offer_btn", "daily_offer_btn_error"};
inline constexpr std::array WinPopup{"win", "lose"};

/// The locales that have a voice.
inline constexpr std::array LocaleAudio{"en-US", "en-CA",   "en-GB",   "en-AU", "ru",    "de-DE", "fr-FR",
                                        "fr-CA", "es",      "es-MX",   "pt-PT", "pt-BR", "it",    "uk-UA",
                                        "tr",    "zh-Hans", "zh-Hant", "ko",    "ja-JP"};

} // namespace SoundConstants
