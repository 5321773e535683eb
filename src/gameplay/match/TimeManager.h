#pragma once

#include "data/progress/LevelProgress.h"
#include "framework/base/BehaviourHelper.h"

/// The clocks, or the move budgets, of one match. What is left of them lives in the match's progress.
///
/// The first move starts the clock, and so does a resume. It stands while the match is paused and while any popup is
/// open.
class TimeManager : public BehaviourHelper
{
public:
    /// Follows the popups, under which the clock stands.
    void Initialize();
    void Init(LevelProgressPtr levelProgress, const ::LevelData& levelData);

    /// A side's move is complete. Castling is one move.
    void SetMovePlayer() { EndMove(PlayerType::PlayerMove); }
    void SetMoveByAI() { EndMove(PlayerType::AiMove); }
    /// Also writes the running side's time into the progress.
    void PauseGame(bool isPause);
    /// Gives the moves back to the budgets. No time is given back.
    void TakeBackMove(int playerMoves, int aiMoves);

    /// The seconds for which the clock has run.
    double GetTimeGame() const { return timeGame; }
    int PlayerMoveCount() const { return _levelProgress ? _levelProgress->PlayerMove : 0; }
    int PlayerTimeCount() const { return _levelProgress ? _levelProgress->PlayerTime : 0; }
    ::TimeType TimeType() const { return _levelData.TimeType; }
    /// The side whose clock runs.
    PlayerType TimeToMove() const { return _timeToMove; }
    /// Whose turn it is by the record, which picks the clock that runs first.
    bool IsAIMove() const;
    const ::LevelData& LevelData() const { return _levelData; }
    /// Null before Init.
    const LevelProgressPtr& LevelProgress() const { return _levelProgress; }

    /// A side's seconds, or its moves, changed or are announced.
    Event<PlayerType, int> TimeChangePlayer;
    Event<PlayerType, int> MoveChangePlayer;
    /// The side that has lost by it. A spent budget is always the player's loss.
    Event<PlayerType> TimeIsUp;

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    bool IsLimited() const;
    bool CountsMoves() const { return TimeType() == ::TimeType::LimitCountMove; }
    int& TimeOf(PlayerType side) const;
    int& MovesOf(PlayerType side) const;

    void EndMove(PlayerType mover);
    void SpendMove(PlayerType mover);
    /// What the mover's clock shows after the move.
    int Settle();
    void SelectClock(PlayerType side);
    void AnnounceBudgets();
    void Tick();
    void OnTimeIsUp(PlayerType side) { TimeIsUp.Raise(side); }
    void OnTimeChangePlayer(PlayerType side, int seconds) { TimeChangePlayer.Raise(side, seconds); }
    void OnMoveChangePlayer(PlayerType side, int moves) { MoveChangePlayer.Raise(side, moves); }

    /// The least time between two ticks.
    static constexpr double interpolationPeriod = 1;

    LevelProgressPtr _levelProgress;
    ::LevelData _levelData;
    PlayerType _timeToMove = PlayerType::PlayerMove;
    /// The seconds left to the side whose clock runs.
    int timeToSubtract = 0;
    /// The seconds counted since the last Bronstein settlement.
    int TimeForStep = 0;
    bool isStartGame = false;
    bool IsOpenPopup = false;
    double timeGame = 0;
    /// The seconds of the delay that are still to pass before the clock counts.
    double WaitBeforeStartTime = 0;
    /// The frame time since the last tick, in frames.
    int time = 0;
    /// The wall clock's second at the last tick.
    int lastSecond = -1;
};
