/*
 * Proves each line of the puzzle files afresh and prints a table of how often each trait occurs,
 * with one column a file. TallyOf turns the lines of one file into counts. PrintVariety gathers
 * all the tallies before it prints, so a bad file throws before any output.
 */
#include "levels/finder/FindLevels.h"
#include "levels/finder/Positions.h"
#include "levels/finder/PuzzleFiles.h"

#include <functional>
#include <iomanip>
#include <ostream>

namespace {

constexpr int LabelWidth = 32;
constexpr int CountWidth = 8;

// Indexed by the number of the Trait, so the order must match the enum. One label too few would
// still compile and leave the last row without a name.
constexpr std::array<std::string_view, TraitCount> TraitLabels{
    "for White",
    "for Black",
    "sparse board (up to 12 pieces)",
    "middling board",
    "full board (23 or more)",
    "behind by 2 pawns or more",
    "level in material",
    "ahead by 2 to 4 pawns",
    "ahead by 5 or more",
    "mate by a pawn",
    "mate by a knight",
    "mate by a bishop",
    "mate by a rook",
    "mate by a queen",
    "mate by a king's move",
    "quiet first move",
    "sacrifice",
    "discovered check",
    "promotion",
};

struct Tally
{
    int Puzzles = 0;
    int Locked = 0;
    std::array<int, TraitCount> Traits{};
};

Tally TallyOf(const std::vector<PuzzleLine>& lines)
{
    Tally tally;
    for (const PuzzleLine& line : lines) {
        const std::optional<Puzzle> puzzle = Puzzle::Prove(Positions::FromFen(line.Fen), line.Length);
        // Prove answers the shortest mate, so a line that claims 3 moves where 2 are enough fails
        // on the length.
        if (!puzzle || puzzle->Length != line.Length || puzzle->Key().ToString() != line.Key)
            throw std::runtime_error("Not the puzzle that its line claims: " + line.Fen);
        ++tally.Puzzles;
        tally.Locked += line.Locked;
        for (std::size_t trait = 0; trait < TraitCount; ++trait)
            tally.Traits[trait] += puzzle->Traits[trait];
    }
    return tally;
}

} // namespace

void PrintVariety(const std::filesystem::path& contentFolder, std::ostream& out)
{
    std::vector<Tally> tallies;
    tallies.reserve(std::size(PuzzleFiles));
    for (const PuzzleFile& file : PuzzleFiles)
        tallies.push_back(TallyOf(ReadPuzzleFile(contentFolder, file)));

    // `cell` may be a pointer to a member or a lambda, as std::invoke takes both. A width holds
    // for one output only, so every cell sets it again.
    const auto printRow = [&](std::string_view label, const auto& columns, auto cell) {
        out << std::left << std::setw(LabelWidth) << label << std::right;
        for (const auto& column : columns)
            out << std::setw(CountWidth) << std::invoke(cell, column);
        out << '\n';
    };
    printRow("", PuzzleFiles, &PuzzleFile::Name);
    printRow("puzzles", tallies, &Tally::Puzzles);
    printRow("locked", tallies, &Tally::Locked);
    for (std::size_t trait = 0; trait < TraitCount; ++trait)
        printRow(TraitLabels[trait], tallies, [&](const Tally& tally) { return tally.Traits[trait]; });
}
