#include "levels/finder/PuzzleFiles.h"

#include <fstream>
#include <regex>

namespace {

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

} // namespace

std::vector<PuzzleLine> ReadPuzzleFile(const std::filesystem::path& contentFolder, const PuzzleFile& file)
{
    const std::filesystem::path path = contentFolder / file.Path;
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("Cannot read " + path.string());

    const std::string middle = IsDaily(file) ? "[1-3]" : "open|locked";
    const std::regex format(R"(([^|]*[^| ]) *\| *()" + middle + R"() *\| *(\w+)\s*)");
    std::vector<PuzzleLine> lines;
    for (std::string text; std::getline(stream, text);) {
        if (text.empty() || text.starts_with('#'))
            continue;
        std::smatch fields;
        if (!std::regex_match(text, fields, format))
            throw std::runtime_error(path.string() + " has a malformed line: " + text);
        lines.push_back(
            {fields[1], IsDaily(file) ? std::stoi(fields[2]) : file.Length, fields[3], fields[2] == "locked"});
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
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + path.string());
}
