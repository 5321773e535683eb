#pragma once

#include "books/Book.h"
#include "chess/rules/ChessEngine.h"
#include "chess/search/ChessEngine.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <set>

/// Grows hand-written opening lines into the two books. It visits positions from the most likely to the least:
/// first those of the lines, then those that sensible moves off the lines lead to, which the engine answers.
class BookWidener
{
public:
    /// Moves of the lines that are left out of the books are named on `notes`.
    explicit BookWidener(std::ostream& notes);

    /// Adds a line in PGN move text. Throws std::runtime_error when it cannot be read.
    void AddLine(const std::string& pgn);

    /// The same lines always give the same books. Throws std::runtime_error when they cannot be filled.
    Books Widen();

private:
    struct RatedMove
    {
        Search::MoveStructs Move;
        /// How many centipawns the engine finds it worse than the best move.
        int Loss = 0;
    };

    /// A book position, with further moves that it can take when the book has room.
    struct Draft
    {
        BookPosition Position;
        std::vector<RatedMove> Spares;
    };

    Book FillBook();
    std::optional<Draft> VisitNext();
    std::vector<RatedMove> RateMoves(const ChessEngine& game, Search::Board& board);
    Draft ChooseMoves(const ChessEngine& game, const Search::Board& board, const std::vector<RatedMove>& moves);
    int Score(const ChessEngine& game, int depth);
    void Enqueue(const ChessEngine& game, int rarity);

    std::ostream& _notes;
    std::unique_ptr<Search::ChessEngine> _engine;
    std::map<std::int32_t, std::vector<Search::MoveStructs>> _lineMoves;
    /// Positions still to visit, as move lists, by how unlikely they are.
    std::multimap<int, std::string> _waiting;
    std::set<std::int32_t> _visited;
};

/// The search engine's board for a game, by way of the FEN that the game would send it.
Search::Board SearchBoardOf(const ChessEngine& game);
