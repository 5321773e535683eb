#include "levels/finder/Selection.h"

#include "levels/finder/HintCheck.h"
#include "levels/finder/Positions.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

/// The share of a list that should have the trait, in percent, by the length of the mate.
struct TraitTarget
{
    Trait Sought;
    std::array<int, Puzzle::LongestMate> Percent;
};

constexpr std::array<TraitTarget, TraitCount> Targets{{
    {Trait::ForWhite, {50, 50, 50}},      {Trait::ForBlack, {50, 50, 50}},    {Trait::SparseBoard, {28, 25, 25}},
    {Trait::MiddlingBoard, {42, 45, 45}}, {Trait::FullBoard, {30, 30, 30}},   {Trait::Behind, {35, 35, 35}},
    {Trait::Level, {45, 43, 43}},         {Trait::Ahead, {19, 20, 20}},       {Trait::FarAhead, {1, 2, 2}},
    {Trait::PawnMates, {10, 8, 8}},       {Trait::KnightMates, {18, 16, 15}}, {Trait::BishopMates, {18, 16, 15}},
    {Trait::RookMates, {24, 27, 27}},     {Trait::QueenMates, {28, 31, 33}},  {Trait::KingMates, {2, 2, 2}},
    {Trait::QuietKey, {0, 30, 30}},       {Trait::Sacrifice, {0, 33, 40}},    {Trait::DiscoveredCheck, {12, 14, 15}},
    {Trait::Promotion, {7, 10, 12}},
}};

/// Merits are in hundredths of a puzzle that a list is short of.
constexpr int OnePuzzle = 100;
/// A trait that the games cannot supply falls ever further behind; it must not outweigh all the others.
constexpr int LargestShortfall = 4 * OnePuzzle;
constexpr int RepeatedPicturePenalty = OnePuzzle;

struct Candidate
{
    const Puzzle* Found;
    std::size_t Game;
};

/// One order while it is being filled.
class Basket
{
public:
    void Add(const Puzzle& puzzle)
    {
        Puzzles.push_back(puzzle);
        ++_pictures[puzzle.MatePicture];
        for (const auto& [trait, percent] : Targets)
            Shortfall(trait) += percent[puzzle.Length - 1] - (puzzle.Has(trait) ? OnePuzzle : 0);
    }

    /// How much the puzzle would bring of what the basket lacks.
    int Merit(const Puzzle& puzzle) const
    {
        const auto picture = _pictures.find(puzzle.MatePicture);
        int merit = picture == _pictures.end() ? 0 : -RepeatedPicturePenalty * picture->second;
        for (std::size_t trait = 0; trait < TraitCount; ++trait)
            merit += puzzle.Traits[trait] ? std::min(_shortfalls[trait], LargestShortfall) : 0;
        return merit;
    }

    std::vector<Puzzle> Puzzles;

private:
    int& Shortfall(Trait trait) { return _shortfalls[static_cast<std::size_t>(trait)]; }

    std::array<int, TraitCount> _shortfalls{};
    std::map<int, int> _pictures;
};

/// The puzzles that may still be taken.
class Pool
{
public:
    explicit Pool(std::span<const std::vector<Puzzle>> puzzlesByGame)
    {
        _engine.UseBooks = false;
        for (std::size_t game = 0; game < puzzlesByGame.size(); ++game) {
            for (const Puzzle& puzzle : puzzlesByGame[game])
                _byLength[puzzle.Length - 1].push_back({&puzzle, game});
        }
    }

    /// The hints are tried only now, since that costs far more than finding a puzzle.
    const Puzzle& TakeBestFor(const Basket& basket, int length)
    {
        std::vector<Candidate>& candidates = _byLength[length - 1];
        while (!candidates.empty()) {
            const auto best = std::ranges::max_element(
                candidates, {}, [&](const Candidate& candidate) { return basket.Merit(*candidate.Found); });
            const Candidate taken = *best;
            candidates.erase(best);
            if (HintsWin(_engine, Positions::FromFen(taken.Found->Fen), length)) {
                DropRelativesOf(taken);
                return *taken.Found;
            }
        }
        throw std::runtime_error("The games hold too few mates in " + std::to_string(length) + ": play more of them.");
    }

private:
    void DropRelativesOf(const Candidate& taken)
    {
        for (std::vector<Candidate>& candidates : _byLength) {
            std::erase_if(candidates, [&](const Candidate& other) {
                return other.Game == taken.Game || other.Found->Idea == taken.Found->Idea;
            });
        }
    }

    std::array<std::vector<Candidate>, Puzzle::LongestMate> _byLength;
    Search::ChessEngine _engine;
};

} // namespace

std::vector<std::vector<Puzzle>> SelectPuzzles(std::span<const std::vector<Puzzle>> puzzlesByGame,
                                               std::span<const PuzzleOrder> orders)
{
    Pool pool(puzzlesByGame);
    std::vector<Basket> baskets(orders.size());
    // The orders take turns, so that each has its share of the rare kinds.
    for (bool added = true; added;) {
        added = false;
        for (std::size_t index = 0; index < orders.size(); ++index) {
            if (Basket& basket = baskets[index]; basket.Puzzles.size() < orders[index].Count) {
                basket.Add(pool.TakeBestFor(basket, orders[index].Length));
                added = true;
            }
        }
    }

    std::vector<std::vector<Puzzle>> lists;
    lists.reserve(baskets.size());
    for (Basket& basket : baskets)
        lists.push_back(std::move(basket.Puzzles));
    return lists;
}
