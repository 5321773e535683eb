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
    const auto followPopups = [this] { _isOpenPopup = UIManager->IsOpenedPopups(); };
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

    const bool isEngineToMove = MatchManager::IsAIMove(levelData, _levelProgress.get());
    SelectClock(isEngineToMove ? PlayerType::AiMove : PlayerType::PlayerMove);
    if (CountsMoves()) {
        AnnounceBudgets();
        return;
    }
    for (const PlayerType side : {_timeToMove, Other(_timeToMove)})
        TimeChangePlayer.Raise(side, TimeOf(side));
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
    if (_isStartGame) {
        TimeOf(mover) = Settle();
        TimeChangePlayer.Raise(mover, TimeOf(mover));
    }
    _isStartGame = true;
    SelectClock(Other(mover));
}

void TimeManager::SpendMove(PlayerType mover)
{
    // The player's last move may still mate; the engine's reply to it ends the match.
    const int left = --MovesOf(mover);
    if (mover == PlayerType::PlayerMove ? left < 0 : left <= 0)
        TimeIsUp.Raise(PlayerType::PlayerMove);
    MoveChangePlayer.Raise(mover, left);
}

int TimeManager::Settle()
{
    using enum ::TimeType;
    switch (_levelData.TimeType) {
    case LimitTimeMove:
        return _levelData.TimeToStep;
    case DelayedControl:
        _delayFrames = FrameLoop::FramesIn(ConstantGame::DelayedControl);
        return _timeToSubtract;
    case BronsteinControl:
        return _timeToSubtract + std::min(ConstantGame::BronsteinControl, std::exchange(_timeForStep, 0));
    case FisherControl:
        return _timeToSubtract + ConstantGame::FisherControl;
    case LimitTimeAllGame:
    case LimitTimeGame:
        return _timeToSubtract;
    default:
        throw std::out_of_range("TimeType");
    }
}

void TimeManager::SelectClock(PlayerType side)
{
    _timeToMove = side;
    _timeToSubtract = TimeOf(side);
}

void TimeManager::AnnounceBudgets()
{
    for (const PlayerType side : {PlayerType::AiMove, PlayerType::PlayerMove})
        MoveChangePlayer.Raise(side, MovesOf(side));
}

void TimeManager::PauseGame(bool isPause)
{
    _isPaused = isPause;
    if (_levelProgress)
        TimeOf(_timeToMove) = _timeToSubtract;
}

void TimeManager::TakeBackMove(int playerMoves, int aiMoves)
{
    if (!IsLimited())
        return;
    if (CountsMoves()) {
        _levelProgress->PlayerMove = std::min(_levelProgress->PlayerMove + playerMoves, _levelData.PlayerMove);
        _levelProgress->AIMove = std::min(_levelProgress->AIMove + aiMoves, _levelData.PlayerMove);
        AnnounceBudgets();
    } else if (playerMoves != aiMoves) {
        // The turn has changed hands.
        TimeOf(_timeToMove) = _timeToSubtract;
        SelectClock(Other(_timeToMove));
    }
}

void TimeManager::Update()
{
    if (!_isStartGame || _isPaused || _isOpenPopup)
        return;
    _timeGame += FrameLoop::DeltaTime;
    if (_delayFrames > 0) {
        --_delayFrames;
        return;
    }
    if (++_framesSinceTick >= FrameLoop::FramesPerSecond)
        Tick();
}

void TimeManager::Tick()
{
    // Frames that catch up after a stall must not take several seconds at once.
    const int second = Resolve<IClock>().Now().time().second();
    if (second == _lastSecond)
        return;
    DebugLogger::Log(QString("time = %1").arg(std::exchange(_lastSecond, second)));

    _framesSinceTick = 0;
    ++_timeForStep;
    TimeChangePlayer.Raise(_timeToMove, --_timeToSubtract);
    if (_timeToSubtract <= 0) {
        _isStartGame = false;
        TimeIsUp.Raise(_timeToMove);
    }
}
