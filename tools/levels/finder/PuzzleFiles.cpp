/*
 * Reads and writes the text lists of puzzles, one a line, as three fields set apart by bars. The
 * middle field depends on the list: a daily line gives its mate length there, while a level line
 * says open or locked and takes its length from the PuzzleFile. IsDaily makes that choice for both
 * ParseLine and WritePuzzleFile, so the two must change together. Reading checks the shape of a
 * line, but proves neither the position nor the key.
 */
#include "levels/finder/PuzzleFiles.h"

#include <fstream>
#include <sstream>

namespace {

// Each of these lines needs its '#', or ReadPuzzleFile would take it for a puzzle.
constexpr std::string_view LevelFormat = R"(# One level a line, in pack order:
#   FEN | open or locked | the only first move that mates in time
# The player has the side to move. The list runs from easy to hard, but ends with easy levels again:
# the catalogue turns its last two levels to the front on each day of play.
)";

constexpr std::string_view DailyFormat = R"(# One puzzle a line, from day 1 of the year to day 366:
#   FEN | moves to mate | the only first move that mates in that many
)";

bool IsDaily(const PuzzleFile& file)
{
    return file.Length == PuzzleFile::MixedLengths;
}

std::optional<PuzzleLine> ParseLine(const std::string& text, const PuzzleFile& file)
{
    std::istringstream fields(text);
    PuzzleLine line{.Length = file.Length};
    std::getline(fields, line.Fen, '|');
    line.Fen.erase(line.Fen.find_last_not_of(' ') + 1);

    // A daily line has no lock field; this default lets it pass the check below as unlocked.
    std::string lock = "open";
    if (IsDaily(file))
        fields >> line.Length;
    else
        fields >> lock;
    line.Locked = lock == "locked";

    // A field that cannot be read leaves the stream failed, so one test of `fields` covers them
    // all. The daily line `FEN | 4 | key` reads well but is refused, as 4 exceeds LongestMate.
    char separator = 0;
    fields >> separator >> line.Key;
    const bool isSound = fields && separator == '|' && (line.Locked || lock == "open") && line.Length >= 1 &&
                         line.Length <= Puzzle::LongestMate;
    return isSound ? std::optional(line) : std::nullopt;
}

} // namespace

std::vector<PuzzleLine> ReadPuzzleFile(const std::filesystem::path& contentFolder, const PuzzleFile& file)
{
    const std::filesystem::path path = contentFolder / file.Path;
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("Cannot read " + path.string());

    std::vector<PuzzleLine> lines;
    for (std::string text; std::getline(stream, text);) {
        if (text.empty() || text.starts_with('#'))
            continue;
        const std::optional<PuzzleLine> line = ParseLine(text, file);
        if (!line)
            throw std::runtime_error(path.string() + " has a malformed line: " + text);
        lines.push_back(*line);
    }
    return lines;
}

void WritePuzzleFile(const std::filesystem::path& contentFolder, const PuzzleFile& file,
                     const std::vector<PuzzleLine>& lines, std::string_view origin)
{
    const std::filesystem::path path = contentFolder / file.Path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path);
    if (IsDaily(file))
        stream << "# The daily puzzles.\n" << DailyFormat;
    else
        stream << "# The " << file.Name << " levels: mate in " << file.Length << ".\n" << LevelFormat;
    stream << "# Made by: " << origin << "\n\n";

    for (const PuzzleLine& line : lines) {
        const std::string middle = IsDaily(file) ? std::to_string(line.Length) : line.Locked ? "locked" : "open";
        stream << line.Fen << " | " << middle << " | " << line.Key << '\n';
    }
    // A failed open or write marks the stream, so this one check after the flush catches either.
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + path.string());
}
