#pragma once

#include "levels/finder/Puzzle.h"

#include <filesystem>

/// One of the text files of puzzles in the content folder.
struct PuzzleFile
{
    /// The `Length` of the daily list, whose lines each give their own.
    static constexpr int MixedLengths = 0;

    std::string_view Name;
    std::string_view Path;
    int Length;
    std::size_t Count;
};

inline constexpr std::array<PuzzleFile, 3> LevelFiles{{
    {"light", "levels/light.txt", 1, 300},
    {"medium", "levels/medium.txt", 2, 400},
    {"hard", "levels/hard.txt", 3, 300},
}};
inline constexpr PuzzleFile DailyFile{"daily", "daily.txt", PuzzleFile::MixedLengths, 366};
inline constexpr std::array PuzzleFiles{LevelFiles[0], LevelFiles[1], LevelFiles[2], DailyFile};

/// One line of such a file: what it claims, not yet proven.
struct PuzzleLine
{
    std::string Fen;
    int Length = 0;
    std::string Key;
    bool Locked = false;

    static PuzzleLine Of(const Puzzle& puzzle) { return {puzzle.Fen, puzzle.Length, *puzzle.Key().ToString()}; }
};

/// Both throw `std::runtime_error` when they fail. `origin` tells the file's reader how to make it again.
std::vector<PuzzleLine> ReadPuzzleFile(const std::filesystem::path& contentFolder, const PuzzleFile& file);
void WritePuzzleFile(const std::filesystem::path& contentFolder, const PuzzleFile& file,
                     const std::vector<PuzzleLine>& lines, std::string_view origin);
