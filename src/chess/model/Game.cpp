#include "chess/model/Game.h"

#include "chess/model/Piece.h"
#include "chess/model/Utils.h"

#include <algorithm>

namespace ChessModel {
namespace {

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
    return knights + hasLightBishop + hasDarkBishop <= 1;
}

} // namespace

Game::Game()
{
    _moveHistory.reserve(MeanHistoryLength);
    _historyHashes.reserve(MeanHistoryLength);
    _possibleMoves.reserve(MaxPossibleMoves);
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
    for (const auto& move : moves)
        Append(move);
    OnGameMoveSectionLoaded();
    return true;
}

std::shared_ptr<Move> Game::GetMove(int from, int to, const Piece* promotionType) const
{
    if (const auto plain = FindMove(from, to, nullptr))
        return plain;
    const auto queening = FindMove(from, to, Utils::GetPromotionType(_currentBoard.Status.whiteTurn, 'Q'));
    if (queening && !promotionType && promote)
        promotionType = promote();
    return promotionType ? FindMove(from, to, promotionType) : queening;
}

bool Game::Make(const Move& move)
{
    const auto legal = FindMove(move.from, move.to, move.PromotionType());
    if (!legal || IsEnded())
        return false;
    CancelMoveEventArgs event{{legal, _currentBoardIndex}};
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
    CancelMoveEventArgs event{{_moveHistory[_currentBoardIndex], _currentBoardIndex}};
    OnGoingForward(event);
    if (event.Cancel)
        return false;
    GoTo(_currentBoardIndex + 1);
    OnGoneForward(event);
    return true;
}

bool Game::Previous()
{
    if (IsFirst())
        return false;
    CancelMoveEventArgs event{{_moveHistory[_currentBoardIndex - 1], _currentBoardIndex - 1}};
    OnGoingBack(event);
    if (event.Cancel)
        return false;
    GoTo(_currentBoardIndex - 1);
    OnGoneBack(event);
    return true;
}

void Game::GoToLast()
{
    JumpTo(_moveHistory.size());
}

void Game::GoToFirst()
{
    JumpTo(0);
}

std::vector<const Piece*> Game::GetCapturedPieces() const
{
    std::vector<const Piece*> captured;
    for (const auto& move : std::span(_moveHistory).first(_currentBoardIndex)) {
        if (move->capture)
            captured.push_back(move->capture);
    }
    return captured;
}

std::shared_ptr<Move> Game::RepetitiveMoveCandidate() const
{
    for (const auto& move : _possibleMoves) {
        Board next = _currentBoard;
        move->Make(next);
        if (CountOccurrences(next.GetHashCode()) + 1 >= DrawingOccurrences)
            return move;
    }
    return nullptr;
}

std::shared_ptr<Move> Game::FindMove(int from, int to, const Piece* promotionType) const
{
    const auto found = std::ranges::find_if(_possibleMoves, [&](const auto& move) {
        return move->from == from && move->to == to && move->PromotionType() == promotionType;
    });
    return found == _possibleMoves.end() ? nullptr : *found;
}

void Game::Reset(const Board& board)
{
    _currentBoard = board;
    _currentBoardIndex = 0;
    _moveHistory.clear();
    _historyHashes.assign(1, board.GetHashCode());
    Refresh();
}

void Game::Append(const std::shared_ptr<Move>& move)
{
    _moveHistory.resize(_currentBoardIndex);
    _historyHashes.resize(_currentBoardIndex + 1);
    move->Make(_currentBoard);
    _moveHistory.push_back(move);
    _historyHashes.push_back(_currentBoard.GetHashCode());
    ++_currentBoardIndex;
    Refresh();
}

void Game::GoTo(std::size_t index)
{
    while (_currentBoardIndex < index)
        _moveHistory[_currentBoardIndex++]->Make(_currentBoard);
    while (_currentBoardIndex > index)
        _moveHistory[--_currentBoardIndex]->TakeBack(_currentBoard);
    Refresh();
}

void Game::JumpTo(std::size_t index)
{
    if (index == _currentBoardIndex)
        return;
    OnModifying();
    GoTo(index);
    OnModified();
}

void Game::Refresh()
{
    const auto moves = _currentBoard.GetLegalMoves();
    _possibleMoves.assign(moves.begin(), moves.end());
    _status = FindStatus();
}

GameStatus Game::FindStatus() const
{
    const bool isCheck = _currentBoard.IsKingInCheck(_currentBoard.Status.whiteTurn);
    if (_possibleMoves.empty())
        return isCheck ? GameStatus::Checkmate : GameStatus::Stalemate;
    if (_currentBoard.Status.ply >= FiftyMovePlies)
        return GameStatus::Draw50Move;
    if (HasInsufficientMaterial(_currentBoard))
        return GameStatus::DrawInsufficientMaterial;
    if (CountOccurrences(_historyHashes[_currentBoardIndex]) >= DrawingOccurrences)
        return GameStatus::DrawRepetition;
    return isCheck ? GameStatus::Check : GameStatus::Normal;
}

std::ptrdiff_t Game::CountOccurrences(std::uint64_t hash) const
{
    return std::ranges::count(std::span(_historyHashes).first(_currentBoardIndex + 1), hash);
}

} // namespace ChessModel
