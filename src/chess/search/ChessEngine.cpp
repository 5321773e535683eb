/*
 * Answers a request for a move from the opening books or, failing that, from searches of growing
 * depth. `Search` hands over to `QuiescentSearch` when its depth runs out, and both make and take
 * back moves on the one `_board`. The best line climbs through `pv` to its first row, whose first
 * move is the answer. An abort only changes `thinking`; the next node sees it and throws, leaving
 * `_board` in mid-line until a later request sets it up anew.
 */
#include "chess/search/ChessEngine.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <istream>

namespace Search {

namespace {

// Nodes at ply 31 are scored without making a move, so `ExtendPV` runs at ply 30 at the deepest
// and its look at `ply + 1` stays inside the arrays.
constexpr int LastPly = MAX_PLY - 1;
constexpr int DrawScore = 0;
constexpr int FiftyMoveLimit = 100;

/// Unwinds a search that was aborted or has outgrown its move stack.
struct SearchEnded
{};

template <typename Integer>
Integer ReadLittleEndian(std::istream& stream)
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte)
        value |= std::uint32_t{static_cast<std::uint8_t>(stream.get())} << byte * CHAR_BIT;
    return static_cast<Integer>(value);
}

} // namespace

ChessEngine::ChessEngine(std::istream* readstream)
{
    if (readstream)
        InitializeOpeningBook(*readstream);
}

/// Reads the resource's records, each a 32-bit hash and a 16-bit book move, both little-endian: `RecordCount` of
/// them, or as many whole ones as the stream has.
void ChessEngine::InitializeOpeningBook(std::istream& readstream)
{
    for (int record = 0; record < ResourceBook::RecordCount; ++record) {
        const auto hash = ReadLittleEndian<std::int32_t>(readstream);
        const auto move = ReadLittleEndian<std::int16_t>(readstream);
        if (!readstream)
            return;
        _resourceBook.Add(hash, move);
    }
}

bool ChessEngine::GetNextMove(std::string_view fen, std::string_view repetitionMoveCandidate, int depth,
                              std::optional<std::string>& moveAI, std::stop_token stop)
{
    moveAI = "";
    // The engine is claimed before anything else, so that an abort during the set-up finds a request to end.
    if (State idle = State::Idle; !thinking.compare_exchange_strong(idle, State::Thinking))
        return false;
    const struct Claim
    {
        std::atomic<State>& Thinking;
        ~Claim() { Thinking = State::Idle; }
    } claim{thinking};
    // Destroyed before `claim`, and its destructor waits for a callback running on another thread,
    // so a late stop cannot abort the request that follows.
    const std::stop_callback abortOnStop(std::move(stop), [this] { AbortMove(); });

    if (!Initialize(fen))
        return false;
    const std::optional<MoveStructs> bookMove = BookMove();
    _report.FromBook = bookMove.has_value();
    moveAI = (bookMove ? *bookMove : BestMove(repetitionMoveCandidate, depth)).ToString();
    return true;
}

void ChessEngine::AbortMove()
{
    State running = State::Thinking;
    // Storing `Aborted` over `Idle` would leave the engine refusing later requests, as a claim
    // succeeds only from `Idle`.
    thinking.compare_exchange_strong(running, State::Aborted);
}

bool ChessEngine::Initialize(std::string_view fen)
{
    _moves.ClearHistory();
    // An abort before the first root move is scored must not answer with the previous request's
    // move.
    pv = {};
    pvLength = {};
    _report = {};
    return _board.ParseFEN(fen);
}

std::optional<MoveStructs> ChessEngine::BookMove()
{
    if (!UseBooks || _board.Moves() > Settings_Default_OpeningBookMaxMoveNo)
        return std::nullopt;
    const std::int32_t hash = _board.GetHashCode();
    if (const std::int16_t move = _builtInBook.OBookGet(hash); move > 0)
        return MoveStructs::FromBookMove(move);
    if (const std::optional<std::int16_t> move = _resourceBook.Get(hash))
        return MoveStructs::FromBookMove(*move);
    return std::nullopt;
}

MoveStructs ChessEngine::BestMove(std::string_view repetitionMoveCandidate, int depth)
{
    repMove = MoveStructs::ParseRegularCAN(repetitionMoveCandidate);
    try {
        Think(std::clamp(depth, 1, Settings_Default_ChessEngineMaxDepth));
    } catch (const SearchEnded&) {
        if (Log)
            Log(" the search has ended abruptly or something went wrong");
    }
    // `ExtendPV` writes this entry when a root move raises alpha, and a new iteration does not
    // clear it, so an abort leaves the best move so far.
    return pv[0][0];
}

void ChessEngine::Think(int depth)
{
    for (int iteration = 1; iteration <= depth && std::abs(_report.Score) <= MateThreshold; ++iteration) {
        followPV = true;
        _report.Score = Search(-MateScore, MateScore, iteration);
    }
}

inline void ChessEngine::EnterNode()
{
    if (thinking != State::Thinking)
        throw SearchEnded();
    ++_report.Nodes;
    pvLength[_board.Ply()] = _board.Ply();
}

int ChessEngine::Search(int alpha, int beta, int depth)
{
    if (depth == 0)
        return QuiescentSearch(alpha, beta);
    // Must come before the early returns below: the parent may then call `ExtendPV`, which reads
    // this ply's `pvLength`.
    EnterNode();
    const int ply = _board.Ply();
    if (ply == 1 && _board.MoveMadeAt(0) == repMove)
        return DrawScore;
    if (ply >= LastPly)
        return _evaluator.Evaluate(_board);

    const bool inCheck = _board.InCheck(_board.Side());
    if (inCheck)
        ++depth;
    if (!_moves.GeneratePlyMoves(_board))
        throw SearchEnded();
    SortPV();

    bool anyLegal = false;
    const bool cutOff = _moves.VisitInOrder(ply, [&](MoveStructs move) {
        if (!_board.Make(move))
            return false;
        anyLegal = true;
        const int score = -Search(-beta, -alpha, depth - 1);
        _board.TakeBack();
        if (score <= alpha)
            return false;
        _moves.Reward(move, depth);
        if (score >= beta)
            return true;
        alpha = score;
        ExtendPV(move);
        return false;
    });

    if (cutOff)
        return beta;
    // Being mated at ply 2 scores -9998 and at ply 4 -9996, so the winner prefers the quicker
    // mate.
    if (!anyLegal)
        return inCheck ? ply - MateScore : DrawScore;
    // Tested last, so that a mate on the hundredth half-move still counts and the root still gets
    // a move into `pv`.
    return _board.Fifty() >= FiftyMoveLimit ? DrawScore : alpha;
}

int ChessEngine::QuiescentSearch(int alpha, int beta)
{
    EnterNode();
    const int standing = _evaluator.Evaluate(_board);
    if (_board.Ply() >= LastPly)
        return standing;
    if (standing >= beta)
        return beta;
    alpha = std::max(alpha, standing);

    if (!_moves.GeneratePlyCaptureMoves(_board))
        throw SearchEnded();
    SortPV();

    const bool cutOff = _moves.VisitInOrder(_board.Ply(), [&](MoveStructs move) {
        if (!_board.Make(move))
            return false;
        const int score = -QuiescentSearch(-beta, -alpha);
        _board.TakeBack();
        if (score > alpha && score < beta) {
            alpha = score;
            ExtendPV(move);
        }
        return score >= beta;
    });
    return cutOff ? beta : alpha;
}

inline void ChessEngine::SortPV()
{
    // Once `Prefer` answers false, the flag stays false until `Think` starts the next iteration.
    if (followPV)
        followPV = _moves.Prefer(_board.Ply(), pv[0][_board.Ply()]);
}

// Call it after `TakeBack`, when the ply is the node's own again. At ply 2, with a child line of
// length 5, row 2 takes the move in column 2 and copies columns 3 and 4 from row 3.
void ChessEngine::ExtendPV(MoveStructs move)
{
    const int ply = _board.Ply();
    pv[ply][ply] = move;
    pvLength[ply] = pvLength[ply + 1];
    for (int next = ply + 1; next < pvLength[ply]; ++next)
        pv[ply][next] = pv[ply + 1][next];
}

} // namespace Search
