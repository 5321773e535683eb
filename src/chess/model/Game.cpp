/*
 * Keeps a current board and an index into a list of moves, and walks the board along that list by
 * making moves or taking them back. Every change of position ends in Refresh, which recomputes the
 * legal moves and then the status that depends on them. Position hashes run parallel to the moves,
 * with one more for the first board, and serve to count repetitions. Public operations raise their
 * events around the change, and a cancelled one returns before anything is touched.
 */
#include "chess/model/Game.h"

#include "chess/model/Piece.h"
#include "chess/model/Utils.h"

#include <algorithm>

namespace ChessModel {
namespace {

// The counter runs in half-moves, so fifty moves by each side make 100.
constexpr int FiftyMovePlies = 100;
constexpr int DrawingOccurrences = 3;

/// Bare kings with at most one knight, or with bishops that all stand on squares of one colour.
bool HasInsufficientMaterial(const Board& board)
{
    int knights = 0;
    bool hasLightBishop = false;
    bool hasDarkBishop = false;
    for (int position = 0; position < Board::SquareNo; ++position) {
        const Piece* piece = board[position];
        if (!piece || piece->Kind() == PieceKind::King)
            continue;
        if (piece->Kind() == PieceKind::Knight)
            ++knights;
        else if (piece->Kind() == PieceKind::Bishop)
            (Board::IsWhiteSquare(position) ? hasLightBishop : hasDarkBishop) = true;
        else
            return false;
    }
    // The flags add as 0 or 1: two bishops on light squares give 1 and still draw, while a knight
    // and a bishop give 2 and play on.
    return knights + hasLightBishop + hasDarkBishop <= 1;
}

} // namespace

Game::Game()
{
    moveHistory.reserve(MeanHistoryLength);
    historyHashes.reserve(MeanHistoryLength);
    possibleMoves.reserve(MaxPossibleMoves);
}

bool Game::LoadBoard(const Board& board)
{
    if (!Utils::VerifyState(board))
        return false;
    OnLoading();
    Reset(board);
    OnBoardConfigurationLoaded();
    return true;
}

bool Game::LoadGame(const Board& board, std::span<const std::string> sanMoves)
{
    if (!Utils::VerifyState(board))
        return false;
    // All moves are first resolved on a copy, because SAN can be read only against the position it
    // is played in. The game itself is touched once the whole list has proved legal.
    Board trial = board;
    std::vector<std::shared_ptr<Move>> moves;
    for (const std::string& san : sanMoves) {
        const auto move = Utils::GetSANMove(trial, san);
        if (!move)
            return false;
        move->Make(trial);
        moves.push_back(move);
    }

    OnLoading();
    Reset(board);
    OnGameBoardConfigurationLoaded();
    // Append bypasses Make, so a loaded game raises no Moving or Moved, cannot be cancelled by a
    // listener and may run on past a drawn position.
    for (const auto& move : moves)
        Append(move);
    OnGameMoveSectionLoaded();
    return true;
}

std::shared_ptr<Move> Game::GetMove(int from, int to, const Piece* promotionType) const
{
    if (const auto plain = FindMove(from, to, nullptr))
        return plain;
    // Finding a queen promotion shows that the move is a legal promotion, so `promote` is not
    // asked for any other move. If it answers null, the queen stands.
    const auto queening = FindMove(from, to, Utils::GetPromotionType(currentBoard.Status.whiteTurn, 'Q'));
    if (queening && !promotionType && promote)
        promotionType = promote();
    return promotionType ? FindMove(from, to, promotionType) : queening;
}

bool Game::Make(const Move& move)
{
    // The game plays its own move object, found by squares and promotion type, so the status and
    // capture of the caller's move are never used.
    const auto legal = FindMove(move.from, move.to, move.PromotionType());
    if (!legal || IsEnded())
        return false;
    CancelMoveEventArgs event{{legal, currentBoardIndex}};
    OnMoving(event);
    if (event.Cancel)
        return false;
    Append(legal);
    OnMoved(event);
    return true;
}

bool Game::Next()
{
    if (IsLast())
        return false;
    // The index names the move about to be made. It is stored before the step, so GoneForward
    // reports the same move although the current index has moved on.
    CancelMoveEventArgs event{{moveHistory[currentBoardIndex], currentBoardIndex}};
    OnGoingForward(event);
    if (event.Cancel)
        return false;
    GoTo(currentBoardIndex + 1);
    OnGoneForward(event);
    return true;
}

bool Game::Previous()
{
    if (IsFirst())
        return false;
    // The move to undo lies one before the current index: after three moves it is number 2.
    CancelMoveEventArgs event{{moveHistory[currentBoardIndex - 1], currentBoardIndex - 1}};
    OnGoingBack(event);
    if (event.Cancel)
        return false;
    GoTo(currentBoardIndex - 1);
    OnGoneBack(event);
    return true;
}

void Game::GoToLast()
{
    JumpTo(moveHistory.size());
}

void Game::GoToFirst()
{
    JumpTo(0);
}

std::vector<const Piece*> Game::GetCapturedPieces() const
{
    std::vector<const Piece*> captured;
    // Moves beyond the current board keep the capture from when they were last made, so they have
    // to be left out here.
    for (const auto& move : std::span(moveHistory).first(currentBoardIndex)) {
        if (move->capture)
            captured.push_back(move->capture);
    }
    return captured;
}

std::shared_ptr<Move> Game::RepetitiveMoveCandidate() const
{
    for (const auto& move : possibleMoves) {
        Board next = currentBoard;
        move->Make(next);
        // The 1 stands for the occurrence that the move would create: a position already seen
        // twice reaches three.
        if (CountOccurrences(next.GetHashCode()) + 1 >= DrawingOccurrences)
            return move;
    }
    return nullptr;
}

std::shared_ptr<Move> Game::FindMove(int from, int to, const Piece* promotionType) const
{
    const auto found = std::ranges::find_if(possibleMoves, [&](const auto& move) {
        return move->from == from && move->to == to && move->PromotionType() == promotionType;
    });
    return found == possibleMoves.end() ? nullptr : *found;
}

void Game::Reset(const Board& board)
{
    currentBoard = board;
    currentBoardIndex = 0;
    moveHistory.clear();
    // The first hash must be in place before Refresh, because FindStatus reads the hash at the
    // current index.
    historyHashes.assign(1, board.GetHashCode());
    Refresh();
}

void Game::Append(const std::shared_ptr<Move>& move)
{
    // Drops whatever followed the current board. At index 2 of 5 moves, 2 moves and 3 hashes
    // remain, and the new move makes them 3 and 4; there is always one hash more than moves.
    moveHistory.resize(currentBoardIndex);
    historyHashes.resize(currentBoardIndex + 1);
    move->Make(currentBoard);
    moveHistory.push_back(move);
    historyHashes.push_back(currentBoard.GetHashCode());
    ++currentBoardIndex;
    Refresh();
}

void Game::GoTo(std::size_t index)
{
    // The index always equals the number of moves made, so it is used before it grows and after it
    // shrinks. Moves must be undone last first, as each one restores only the squares and status
    // it saved.
    while (currentBoardIndex < index)
        moveHistory[currentBoardIndex++]->Make(currentBoard);
    while (currentBoardIndex > index)
        moveHistory[--currentBoardIndex]->TakeBack(currentBoard);
    Refresh();
}

void Game::JumpTo(std::size_t index)
{
    // A jump to the current place raises no events. Otherwise one Modifying and Modified pair
    // covers the whole jump, with no events for the single moves.
    if (index == currentBoardIndex)
        return;
    OnModifying();
    GoTo(index);
    OnModified();
}

void Game::Refresh()
{
    const auto moves = currentBoard.GetLegalMoves();
    possibleMoves.assign(moves.begin(), moves.end());
    // The status must come after the move list, since an empty list is what tells mate and
    // stalemate.
    status = FindStatus();
}

GameStatus Game::FindStatus() const
{
    const bool isCheck = currentBoard.IsKingInCheck(currentBoard.Status.whiteTurn);
    // Mate and stalemate come first, so a mate delivered on the hundredth quiet half-move is still
    // a mate. The draws come before check, which does not end the game.
    if (possibleMoves.empty())
        return isCheck ? GameStatus::Checkmate : GameStatus::Stalemate;
    if (currentBoard.Status.ply >= FiftyMovePlies)
        return GameStatus::Draw50Move;
    if (HasInsufficientMaterial(currentBoard))
        return GameStatus::DrawInsufficientMaterial;
    if (CountOccurrences(historyHashes[currentBoardIndex]) >= DrawingOccurrences)
        return GameStatus::DrawRepetition;
    return isCheck ? GameStatus::Check : GameStatus::Normal;
}

std::ptrdiff_t Game::CountOccurrences(std::uint64_t hash) const
{
    // Counts the current position too, but not hashes of moves that have been taken back.
    return std::ranges::count(std::span(historyHashes).first(currentBoardIndex + 1), hash);
}

} // namespace ChessModel
