#include "gameplay/match/TimeManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/MatchManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ports/IClock.h"

namespace {

PlayerType Other(PlayerType side)
{
    return side == PlayerType::PlayerMove ? PlayerType::AiMove : PlayerType::PlayerMove;
}

} // namespace

void TimeManager::Initialize()
{
    // Whether any popup is still open, and not whether the last event was a closing: one may close over another.
    const auto followPopups = [this] { IsOpenPopup = UIManager->IsOpenedPopups(); };
    followPopups();
    UIManager->PopupOpened.Subscribe(this, followPopups);
    UIManager->PopupClosed.Subscribe(this, followPopups);
}

void TimeManager::Init(LevelProgressPtr levelProgress, const ::LevelData& levelData)
{
    _levelProgress = std::move(levelProgress);
    _levelData = levelData;
    if (!IsLimited())
        return;

    SelectClock(IsAIMove() ? PlayerType::AiMove : PlayerType::PlayerMove);
    if (CountsMoves()) {
        AnnounceBudgets();
        return;
    }
    for (const PlayerType side : {_timeToMove, Other(_timeToMove)})
        OnTimeChangePlayer(side, TimeOf(side));
}

bool TimeManager::IsAIMove() const
{
    // The record's answer, and not whether the engine has no more entries than the player: in a game that the engine
    // opened as Black, or after a castling's two entries, that count would start the wrong side's clock.
    return MatchManager::IsAIMove(_levelData, _levelProgress.get());
}

bool TimeManager::IsLimited() const
{
    return _levelProgress && _levelData.LevelType != LevelTargetEnum::Free && TimeType() != ::TimeType::UnLimit;
}

int& TimeManager::TimeOf(PlayerType side) const
{
    return side == PlayerType::PlayerMove ? _levelProgress->PlayerTime : _levelProgress->AITime;
}

int& TimeManager::MovesOf(PlayerType side) const
{
    return side == PlayerType::PlayerMove ? _levelProgress->PlayerMove : _levelProgress->AIMove;
}

void TimeManager::EndMove(PlayerType mover)
{
    if (!IsLimited())
        return;
    if (CountsMoves()) {
        SpendMove(mover);
        return;
    }
    if (isStartGame) {
        TimeOf(mover) = Settle();
        OnTimeChangePlayer(mover, TimeOf(mover));
    }
    isStartGame = true;
    SelectClock(Other(mover));
}

void TimeManager::SpendMove(PlayerType mover)
{
    // The player's last move may still mate; the engine's reply to it ends the match. Either way the budget is spent
    // by the player, and not by whichever side's clock happened to be picked when the match began: naming the engine
    // would hand the player a win for running out of moves.
    const int left = --MovesOf(mover);
    if (mover == PlayerType::PlayerMove ? left < 0 : left <= 0) {
        isStartGame = false;
        OnTimeIsUp(PlayerType::PlayerMove);
    }
    OnMoveChangePlayer(mover, left);
}

int TimeManager::Settle()
{
    using enum ::TimeType;
    switch (_levelData.TimeType) {
    case LimitTimeMove:
        return _levelData.TimeToStep;
    case DelayedControl:
        WaitBeforeStartTime = ConstantGame::DelayedControl;
        return timeToSubtract;
    case BronsteinControl:
        return timeToSubtract + std::min(ConstantGame::BronsteinControl, std::exchange(TimeForStep, 0));
    case FisherControl:
        return timeToSubtract + ConstantGame::FisherControl;
    case LimitTimeAllGame:
    case LimitTimeGame:
        return timeToSubtract;
    default:
        throw std::out_of_range("TimeType");
    }
}

void TimeManager::SelectClock(PlayerType side)
{
    _timeToMove = side;
    timeToSubtract = TimeOf(side);
}

void TimeManager::AnnounceBudgets()
{
    for (const PlayerType side : {PlayerType::AiMove, PlayerType::PlayerMove})
        OnMoveChangePlayer(side, MovesOf(side));
}

void TimeManager::PauseGame(bool isPause)
{
    if (!_levelProgress)
        return;
    isStartGame = !isPause;
    TimeOf(_timeToMove) = timeToSubtract;
}

void TimeManager::TakeBackMove(int playerMoves, int aiMoves)
{
    if (!IsLimited())
        return;
    // By the moves that were taken back, and not one to each side: where the engine opened the game its first move
    // may go back alone, and then the player gains no move and the clock turns to the engine.
    if (CountsMoves()) {
        _levelProgress->PlayerMove = std::min(_levelProgress->PlayerMove + playerMoves, _levelData.PlayerMove);
        _levelProgress->AIMove = std::min(_levelProgress->AIMove + aiMoves, _levelData.PlayerMove);
        AnnounceBudgets();
    } else if (playerMoves != aiMoves) {
        // The turn has changed hands.
        TimeOf(_timeToMove) = timeToSubtract;
        SelectClock(Other(_timeToMove));
    }
}

void TimeManager::Update()
{
    if (!isStartGame || IsOpenPopup || !IsLimited())
        return;
    timeGame += FrameLoop::DeltaTime;
    if (CountsMoves())
        return;
    if (WaitBeforeStartTime > 0) {
        WaitBeforeStartTime -= FrameLoop::DeltaTime;
        return;
    }
    // Counted in whole frames, which do not drift as a sum of frame times would.
    if (++time >= FrameLoop::FramesIn(interpolationPeriod))
        Tick();
}

void TimeManager::Tick()
{
    // Frames that catch up after a stall must not take several seconds at once.
    const int second = Resolve<IClock>().Now().time().second();
    if (second == lastSecond)
        return;
    DebugLogger::Log(QString("time = %1").arg(std::exchange(lastSecond, second)));

    time = 0;
    ++TimeForStep;
    OnTimeChangePlayer(_timeToMove, --timeToSubtract);
    if (timeToSubtract <= 0) {
        isStartGame = false;
        OnTimeIsUp(_timeToMove);
    }
}
