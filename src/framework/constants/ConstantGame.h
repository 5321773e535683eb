#pragma once

/// The fixed numbers of the game, and three counts that every room may read.
namespace ConstantGame {

inline constexpr bool IsFreeGame = false;
inline constexpr bool IsTestGame = true;
inline constexpr int MAX_BOOSTER_COUNT = 5;

inline constexpr char LocalLevelPathTemplate[] = "LevelsXML_temp/lt_{0}";
inline constexpr char DefaultFEN[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The seconds that the time controls of these names give with each move.
inline constexpr int DelayedControl = 15;
inline constexpr int BronsteinControl = 15;
inline constexpr int FisherControl = 20;

// The seconds that the engine appears to think.
inline constexpr double MinThinkingTime = 1;
inline constexpr double MaxThinkingTime = 5;

// The depth of the engine's own search, and of a hint's.
inline constexpr int DEEP_DEFAULT = 3;
inline constexpr int DEEP_HELPER = 6;

/// The number of levels in the loaded pack.
int LevelCount();
void SetLevelCount(int count);
/// The number of custom level files that were found.
int LevelCustomCount();
void SetLevelCustomCount(int count);

/// The preference that counts the games ever started.
inline constexpr char StartCount[] = "StartCount";
inline constexpr int MaxPlayForADSFullScreen = 3;

/// Counts one more started game.
void SetStartCount();
int GetCountStartGame();
bool isNeedShowAds();

} // namespace ConstantGame
