#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

/// The defaults make the shipped puzzles. The number of threads changes nothing but the time.
struct FinderOptions
{
    std::filesystem::path ContentFolder;
    std::uint32_t Seed = 1;
    int Games = 60000;
    /// 0 is one for each core.
    int Threads = 0;
};

/// Has the engine play the games, chooses among the mates that arose, and writes the three lists of levels and the
/// daily list into the content folder. Throws `std::runtime_error` when the games are too few or a file fails.
void FindLevels(const FinderOptions& options, std::ostream& progress);

/// Proves the puzzles of the content folder and prints how many of each kind every list has.
/// Throws `std::runtime_error` for a file that cannot be read or a line that is no sound puzzle.
void PrintVariety(const std::filesystem::path& contentFolder, std::ostream& out);
