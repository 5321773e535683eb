#include "levels/finder/SelfPlay.h"

#include "chess/search/LegalMoves.h"
#include "levels/finder/Positions.h"

#include <algorithm>
#include <unordered_set>

using namespace Search;
using namespace Positions;

namespace {

constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// A game is given up when it has grown too long, too idle or too one-sided to yield a good puzzle.
constexpr int LastMove = 90;
constexpr int MostIdleHalfMoves = 40;
constexpr int HopelessLead = 14;

/// Earlier positions could be in an opening book, which would answer in place of the search.
constexpr int FirstPuzzleMove = 9;
constexpr int LargestPuzzleLead = 6;
constexpr std::size_t FewestChoices = 8;

constexpr int OpeningMoves = 4;
constexpr int OpeningWhimPercent = 50;
constexpr int WhimAttempts = 4;

/// A shallow search holds on to its pieces but walks into mates, which is just what puzzles need.
struct Player
{
    int Depth;
    /// How often it plays a move of its own fancy in place of the engine's.
    int WhimPercent;
    /// Among how many random moves a whim takes the one that lands nearest the enemy king.
    int Aggression;
    /// How many centipawns a whim may throw away.
    int Recklessness;
};

constexpr std::array<Player, 6> Players{{
    {1, 10, 3, 60},
    {1, 30, 6, 60},
    {2, 15, 1, 120},
    {2, 30, 4, 60},
    {2, 45, 8, 120},
    {3, 25, 5, 250},
}};

int Distance(int from, int to)
{
    return std::abs(Row(from) - Row(to)) + std::abs(Column(from) - Column(to));
}

/// The game forgets a level's en-passant square when it asks for the first hint, so no puzzle may hang on one.
bool IsFairStart(const Board& board, const std::vector<MoveStructs>& moves)
{
    return board.Moves() >= FirstPuzzleMove && MaterialLead(board) <= LargestPuzzleLead &&
           moves.size() >= FewestChoices && !board.InCheck(board.Side()) &&
           std::ranges::none_of(moves, [](MoveStructs move) { return move.bits & MoveStructs::EnPassant; });
}

class Game
{
public:
    Game(ChessEngine& engine, Dice& dice) : _engine(engine), _dice(dice) {}

    std::vector<Puzzle> Play()
    {
        const std::array players{_dice.OneOf(Players), _dice.OneOf(Players)};
        std::vector<Puzzle> puzzles;
        for (auto moves = LegalMoves(_board); !moves.empty() && IsWorthPlayingOn(); moves = LegalMoves(_board)) {
            const bool isRepetition = !_seen.insert(_board.GetHashCode()).second;
            if (!isRepetition && IsFairStart(_board, moves)) {
                if (std::optional<Puzzle> puzzle = Puzzle::Prove(_board))
                    puzzles.push_back(std::move(*puzzle));
            }
            _board = After(_board, Choose(players[_board.Side()], moves, isRepetition));
        }
        return puzzles;
    }

private:
    bool IsWorthPlayingOn() const
    {
        return _board.Moves() <= LastMove && _board.Fifty() <= MostIdleHalfMoves &&
               std::abs(MaterialLead(_board)) < HopelessLead;
    }

    MoveStructs Choose(Player player, const std::vector<MoveStructs>& moves, bool isRepetition)
    {
        if (_board.Moves() <= OpeningMoves) {
            player.WhimPercent = OpeningWhimPercent;
            player.Aggression = 1;
        }
        const MoveStructs best = EngineMove(_engine, _board, player.Depth).value_or(moves.front());
        if (!isRepetition && !_dice.Chance(player.WhimPercent))
            return best;

        const int worstAccepted = Outlook(best) - player.Recklessness;
        for (int attempt = 0; attempt < WhimAttempts; ++attempt) {
            if (const MoveStructs whim = Whim(player, moves); Outlook(whim) >= worstAccepted)
                return whim;
        }
        return best;
    }

    MoveStructs Whim(const Player& player, const std::vector<MoveStructs>& moves)
    {
        const int king = KingSquare(_board, _board.XSide());
        MoveStructs whim = _dice.OneOf(moves);
        for (int look = 1; look < player.Aggression; ++look) {
            if (const MoveStructs other = _dice.OneOf(moves); Distance(other.to, king) < Distance(whim.to, king))
                whim = other;
        }
        return whim;
    }

    /// The mover's score after the move and the plainest reply.
    int Outlook(MoveStructs move)
    {
        EngineMove(_engine, After(_board, move), 1);
        return -_engine.LastReport().Score;
    }

    ChessEngine& _engine;
    Dice& _dice;
    Board _board = FromFen(StartFen);
    std::unordered_set<std::int32_t> _seen;
};

} // namespace

std::vector<Puzzle> PuzzlesOfOneGame(ChessEngine& engine, Dice dice)
{
    return Game(engine, dice).Play();
}
