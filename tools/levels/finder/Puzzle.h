#pragma once

#include "chess/search/Board.h"

#include <bitset>
#include <vector>

/// What makes one puzzle feel unlike another. Those that speak of moves are read from the main line.
enum class Trait
{
    ForWhite,
    ForBlack,
    SparseBoard,
    MiddlingBoard,
    FullBoard,
    Behind,
    Level,
    Ahead,
    FarAhead,
    PawnMates,
    KnightMates,
    BishopMates,
    RookMates,
    QueenMates,
    KingMates,
    QuietKey,
    Sacrifice,
    DiscoveredCheck,
    Promotion,
    Count
};

inline constexpr std::size_t TraitCount = static_cast<std::size_t>(Trait::Count);

/// A position whose shortest forced mate has one first move only.
struct Puzzle
{
    static constexpr int LongestMate = 3;

    /// Nothing when the position has no mate up to `longest`, or more than one way to begin the shortest.
    static std::optional<Puzzle> Prove(const Search::Board& board, int longest = LongestMate);

    bool Has(Trait trait) const { return Traits[static_cast<std::size_t>(trait)]; }
    Search::MoveStructs Key() const { return MainLine.front(); }

    std::string Fen;
    int Length = 0;
    /// The solution against the longest defence, the moves of both sides.
    std::vector<Search::MoveStructs> MainLine;
    std::bitset<TraitCount> Traits;
    /// A guess at how hard a person finds it; comparable between puzzles of one length.
    int Difficulty = 0;
    /// The first move and the hunted king's square, however the board is turned or mirrored. Puzzles that differ
    /// only by a mirror, by colour or by pieces that play no part have the same idea.
    int Idea = 0;
    /// The same for the mating move's piece and target: many puzzles may end in one picture.
    int MatePicture = 0;
};
