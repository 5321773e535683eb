#pragma once

#include "chess/model/Move.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ChessModel {

enum class GameStatus
{
    Normal,
    Check,
    Checkmate,
    Stalemate,
    Draw50Move,
    DrawInsufficientMaterial,
    DrawRepetition
};

struct MoveEvent
{
    std::shared_ptr<const ChessModel::Move> Move;
    /// The move's place in the history, from 0.
    std::size_t Index = 0;
};

struct CancelMoveEventArgs : MoveEvent
{
    bool Cancel = false;
};

/// Callbacks, called in the order they were added. They listen: none may change the game that calls it.
template <class... Arguments>
using GameEvent = std::vector<std::function<void(Arguments...)>>;

/// Answers the piece that a pawn becomes.
using PromotionHandler = std::function<const Piece*()>;

/// A game with its history, through which the current board moves back and forth. It has no board until one is loaded.
class Game
{
public:
    static constexpr std::size_t MeanHistoryLength = 50;
    static constexpr std::size_t MaxPossibleMoves = 50;

    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game() = default;

    /// Starts again from a position. False, with nothing changed, when it cannot be played.
    bool LoadBoard(const Board& board);

    /// Starts again from a position and plays moves in SAN. False, with nothing changed, when one is not legal.
    bool LoadGame(const Board& board, std::span<const std::string> sanMoves);

    /// The legal move between two squares, or null. For a promotion without a type, `promote` is asked; without
    /// that too it is a queen.
    std::shared_ptr<Move> GetMove(int from, int to, const Piece* promotionType = nullptr) const;

    /// Plays a move in place of any that followed the current board. False when it is not legal, the game has ended
    /// or a listener cancels.
    bool Make(const Move& move);

    /// One move forward or back in the history. False at its end, or when a listener cancels.
    bool Next();
    bool Previous();
    void GoToLast();
    void GoToFirst();

    /// The pieces taken up to the current board, in order.
    std::vector<const Piece*> GetCapturedPieces() const;

    bool IsFirst() const { return currentBoardIndex == 0; }
    bool IsLast() const { return currentBoardIndex == moveHistory.size(); }
    bool IsEnded() const { return status != GameStatus::Normal && status != GameStatus::Check; }
    bool IsInitialized() const { return !historyHashes.empty(); }
    const Board& CurrentBoard() const { return currentBoard; }
    const std::vector<std::shared_ptr<Move>>& PossibleMoves() const { return possibleMoves; }
    GameStatus Status() const { return status; }

    /// A legal move that would draw by repetition, or null.
    std::shared_ptr<Move> RepetitiveMoveCandidate() const;

    PromotionHandler promote;

    GameEvent<CancelMoveEventArgs&> Moving;
    GameEvent<const MoveEvent&> Moved;
    GameEvent<CancelMoveEventArgs&> GoingForward;
    GameEvent<const MoveEvent&> GoneForward;
    GameEvent<CancelMoveEventArgs&> GoingBack;
    GameEvent<const MoveEvent&> GoneBack;
    /// Raised around a jump to either end of the history.
    GameEvent<> Modifying;
    GameEvent<> Modified;
    GameEvent<> Loading;
    GameEvent<> BoardConfigurationLoaded;
    GameEvent<> GameBoardConfigurationLoaded;
    GameEvent<> GameMoveSectionLoaded;

protected:
    virtual void OnMoving(CancelMoveEventArgs& event) { Raise(Moving, event); }
    virtual void OnMoved(const MoveEvent& event) { Raise(Moved, event); }
    virtual void OnGoingForward(CancelMoveEventArgs& event) { Raise(GoingForward, event); }
    virtual void OnGoneForward(const MoveEvent& event) { Raise(GoneForward, event); }
    virtual void OnGoingBack(CancelMoveEventArgs& event) { Raise(GoingBack, event); }
    virtual void OnGoneBack(const MoveEvent& event) { Raise(GoneBack, event); }
    virtual void OnModifying() { Raise(Modifying); }
    virtual void OnModified() { Raise(Modified); }
    virtual void OnLoading() { Raise(Loading); }
    virtual void OnBoardConfigurationLoaded() { Raise(BoardConfigurationLoaded); }
    virtual void OnGameBoardConfigurationLoaded() { Raise(GameBoardConfigurationLoaded); }
    virtual void OnGameMoveSectionLoaded() { Raise(GameMoveSectionLoaded); }

private:
    /// Takes the listeners by value, so that one of them may add or remove others.
    static void Raise(auto listeners, auto&... arguments)
    {
        for (const auto& listener : listeners)
            listener(arguments...);
    }

    std::shared_ptr<Move> FindMove(int from, int to, const Piece* promotionType) const;
    void Reset(const Board& board);
    void Append(const std::shared_ptr<Move>& move);
    void GoTo(std::size_t index);
    void JumpTo(std::size_t index);
    void Refresh();
    GameStatus FindStatus() const;
    std::ptrdiff_t CountOccurrences(std::uint64_t hash) const;

    Board currentBoard;
    /// The number of moves of the history that the current board has made.
    std::size_t currentBoardIndex = 0;
    std::vector<std::shared_ptr<Move>> moveHistory;
    GameStatus status = GameStatus::Normal;
    std::vector<std::shared_ptr<Move>> possibleMoves;
    /// The first board's hash, then one for each move of the history.
    std::vector<std::uint64_t> historyHashes;
};

} // namespace ChessModel
