#pragma once

#include "chess/search/Evaluator.h"
#include "chess/search/MoveStack.h"
#include "chess/search/OBookMem.h"
#include "chess/search/ResourceBook.h"

#include <atomic>
#include <functional>
#include <iosfwd>
#include <stop_token>

namespace Search {

/// How the engine came by its last answer.
struct Report
{
    /// The score of the last finished iteration, in centipawns for the side to move.
    int Score = 0;
    /// Calls of the quiescence search, and of the main search with depth left, over all iterations.
    std::uint64_t Nodes = 0;
    bool FromBook = false;
};

/// Finds the opponent's replies and the hints: opening books first, then an alpha-beta search to a fixed depth.
///
/// An engine serves one request at a time, on the caller's thread, and shares nothing with other engines.
/// Only `AbortMove` may be called from another thread meanwhile.
class ChessEngine
{
public:
    static constexpr int Settings_Default_ChessEngineMaxDepth = 10;
    static constexpr int Settings_Default_OpeningBookMaxMoveNo = 5;

    /// Being mated at ply p scores p - `MateScore`.
    static constexpr int MateScore = 10000;
    /// A score beyond this, either way, means that a mate was seen.
    static constexpr int MateThreshold = 9000;

    /// Reads the resource "book" from the stream, if there is one.
    explicit ChessEngine(std::istream* readstream = nullptr);

    /// Gives the best move as "e2e4" or "e7e8q", or no text when there is no legal move. The repetition candidate, if
    /// not empty, is a move that counts as a draw. An aborted search gives the best move that it has found.
    /// Answers false, with an empty text, for a malformed FEN or while another request is running.
    ///
    /// A stop request acts as `AbortMove`, and holds even if it was made before the worker got as far as this call.
    bool GetNextMove(std::string_view fen, std::string_view repetitionMoveCandidate, int depth,
                     std::optional<std::string>& moveAI, std::stop_token stop = {});

    /// Ends the running request, if any, at its next node.
    void AbortMove();

    const Report& LastReport() const { return _report; }

    /// When false, the opening is searched like any other position.
    bool UseBooks = true;
    /// Told, on the searching thread, when a search ends early.
    std::function<void(std::string_view)> Log;

private:
    enum class State
    {
        Idle,
        Thinking,
        Aborted
    };

    void InitializeOpeningBook(std::istream& readstream);
    bool Initialize(std::string_view fen);
    std::optional<MoveStructs> BookMove();
    MoveStructs BestMove(std::string_view repetitionMoveCandidate, int depth);

    void Think(int depth);
    int Search(int alpha, int beta, int depth);
    int QuiescentSearch(int alpha, int beta);
    void EnterNode();
    void SortPV();
    void ExtendPV(MoveStructs move);

    Board _board;
    MoveStack _moves;
    Evaluator _evaluator;
    OBookMem _builtInBook;
    ResourceBook _resourceBook;

    /// Row p holds, from column p on, the best line found from ply p.
    std::array<std::array<MoveStructs, MAX_PLY>, MAX_PLY> pv{};
    std::array<int, MAX_PLY> pvLength{};
    /// The line being searched still follows the principal variation of the iteration before.
    bool followPV = false;
    MoveStructs repMove;
    Report _report;
    std::atomic<State> thinking = State::Idle;
};

} // namespace Search
