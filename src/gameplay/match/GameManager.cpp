#include "gameplay/match/GameManager.h"

#include "chess/rules/Fen.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/widgets/ImageWaiter.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/board/ObjectsStorage.h"
#include "gameplay/match/LevelStart.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "gameplay/match/TimeManager.h"
#include "services/config/RemoteConfig.h"

#include <QTime>

namespace {

constexpr double ResultDelay = 2;

bool CanResume(const LevelData& level, const LevelProgress& progress)
{
    // The last position of a solved level is the mate, from which it would be won again at once. One that the rules
    // cannot play, as from a damaged file, would leave a board that takes no move.
    if (!progress.IsStarted() || progress.IsFinished() || !Rules::IsPlayableFen(progress.LastFEN.toStdString()))
        return false;
    return !level.IsCustom || !progress._allMove.empty();
}

} // namespace

void GameManager::Awake()
{
    PostInstance();
}

void GameManager::PostInstance()
{
    Container->Provide(*this);
    hint.clear();
}

void GameManager::Initialization(const GameConfig& config)
{
    _levelData = config.LevelData;
    _isTutorial = config.IsTutorial();
    _side = _levelData.PieceColor;
    _chessStrength = std::min(_levelData.ChessChessStrength, RemoteConfig->GetValueInt("_max_chess_strength"));
    PreInitialization();

    _timeManager = AddComponent<::TimeManager>(new QObject(SceneObject()));
    _fen = _levelData.FEN;
    DebugLogger::Log("FEN = " + _fen);
    if (!_isTutorial)
        StartRecord();

    // The board is set up at once, and not on the match's first frame: that frame would show it empty and unturned.
    chessEngine.c0_side = _side;
    chessEngine.c0_start_FEN = _fen.toStdString();
    chessEngine.c0_set_start_position("");

    PlanesOnBoard();
    if (std::exchange(_board->arrangeAgain, false))
        TransformVisualAllToH1();
    Position2Board();
    // Counted at the start only: the score goes by it, and a count of every square that a piece was ever placed on
    // would grow with each undo.
    _pieceCount = static_cast<int>(Rules::ReadEntries(chessEngine.c0_position).size());
    HideBlankPieces();
    CreateActiveParticles();

    _init = true;
    StartRoutine(ShowAnimationInit());
    _mainCorutine.Stop();
    _mainCorutine = StartRoutine(MainEngineLogic());
}

void GameManager::PreInitialization()
{
    // The scene that made this controller; another one, on its way out, may still hold a board of its own.
    QObject* scene = SceneObject()->parent();
    _board = ComponentsUnder<BoardView>(scene).at(0);
    _board->SetTurned(_side < 0);
    // A board that plays by itself leaves swipes to what lies under it.
    _board->SetColliderEnabled(_side != 0);
    _board->Pressed.Subscribe(this, &GameManager::DragDetect);
    SetCameraType(AppSettings::Is3D());

    _quorin = GetComponent<QuorinScriptObject>(FindByName(_board, "Script1"));
    _quorin->Answered.Subscribe(this, &GameManager::EngineAnswer);
    _quorin->Failed.Subscribe(this, &GameManager::EngineFailed);
    _imageWaiter = GetComponent<::ImageWaiter>(FindByName(scene, "WaiterRoot"));
}

void GameManager::SetLamps()
{
    constexpr double KeyLightBrightness = 0.738;
    QObject* key = FindByName(_board, "Light1");
    if (key && FindByName(_board, "Light2"))
        key->setProperty("brightness", KeyLightBrightness);
}

void GameManager::StartRecord()
{
    _rewardType = LevelStart::RewardOf(_levelData);
    _levelProgress = UpdateLevelProgress(_levelData, QString::fromStdString(chessEngine.ToJson()));
    _fen = _levelProgress->LastFEN;
    DebugLogger::Log("LastFEN = " + _fen);
    if (!_levelProgress->_allMove.empty())
        _lastMoveType = _levelProgress->_allMove.rbegin()->second.Type();

    _matchManager = AddComponent<MatchManager>(new QObject(SceneObject()));
    _timeManager->Init(_levelProgress, _levelData);
    _matchManager->Init(_levelProgress);
    _timeManager->TimeIsUp.Subscribe(this, &GameManager::OnTimeIsUp);
}

LevelProgressPtr GameManager::UpdateLevelProgress(const ::LevelData& level, const QString& chessState)
{
    LevelsStorage& storage = LevelsStorage::Instance();
    const bool isKept = level.LevelType != LevelTargetEnum::Daily && level.LevelType != LevelTargetEnum::Undefined;
    const LevelProgressPtr stored = isKept ? storage.ProgressOf(level) : nullptr;
    if (stored && CanResume(level, *stored))
        return stored;

    const auto progress = std::make_shared<LevelProgress>(level.IsCustom);
    progress->IsCustom = level.IsCustom;
    progress->LastFEN = level.FEN;
    progress->LevelData = level;
    SetInitTime(level, *progress);
    if (stored) {
        progress->Score = stored->Score;
        progress->Stars = stored->Stars;
        progress->IsUnloked |= stored->IsUnloked;
    }
    if (isKept)
        storage.UpdateLevelProgress(level, progress, chessState);
    return progress;
}

void GameManager::SetInitTime(const ::LevelData& level, LevelProgress& progress)
{
    switch (level.TimeType) {
    case TimeType::LimitTimeMove:
        progress.AITime = progress.PlayerTime = level.TimeToStep;
        break;
    case TimeType::LimitTimeGame:
    case TimeType::DelayedControl:
    case TimeType::BronsteinControl:
    case TimeType::FisherControl:
        progress.AITime = progress.PlayerTime = level.TimeToGame;
        break;
    case TimeType::LimitCountMove:
        progress.AIMove = progress.PlayerMove = level.PlayerMove;
        break;
    case TimeType::LimitTimeAllGame:
    case TimeType::UnLimit:
        break;
    }
}

Routine GameManager::MainEngineLogic()
{
    bool isSkipped = false;
    while (_board) {
        if (_engineStatus == EngineStatus::TurnDetected) {
            _engineStatus = EngineStatus::Requesting;
        } else if (_engineStatus == EngineStatus::Waiting && !std::exchange(isSkipped, true)) {
            // While the answer is awaited, every other frame is enough.
            co_await NextFrame();
            continue;
        }
        isSkipped = false;
        DoPieceMovements();
        DoEngineMovements();
        RollBackAction();
        if (_matchManager)
            _matchManager->UpdateScroll();
        co_await NextFrame();
    }
}

::TimeManager* GameManager::TimeManager() const
{
    return _timeManager;
}

::ImageWaiter* GameManager::ImageWaiter() const
{
    return _imageWaiter;
}

bool GameManager::IsAIMove() const
{
    return !_matchManager || _matchManager->IsAIMove(_levelData);
}

bool GameManager::IsPlayerToMove() const
{
    return _init && !_gameover && !_takeBackFlag && !IsAnimating() && !IsAIMove();
}

void GameManager::SetCameraType(bool is3D)
{
    is3DType = is3D;
    ActivateCamera();
}

void GameManager::SetActiveCamera(bool isActive)
{
    _isActiveCamera = isActive;
    ActivateCamera();
}

void GameManager::ActivateCamera()
{
    if (!_board)
        return;
    _board->SetPerspective(is3DType);
    _board->setVisible(_isActiveCamera);
    // The lights come with the perspective.
    SetLamps();
}

QString GameManager::CurrentFEN() const
{
    // Until a move is played, the rules object would leave the en-passant square out.
    return chessEngine.c0_moveslist.empty() ? _fen : QString::fromStdString(chessEngine.GetCurrentFEN());
}

void GameManager::OnTimeIsUp(PlayerType side)
{
    if (_gameover)
        return;
    // A spent move budget is the player's loss whichever side's budget ran out: the puzzle was not solved in time.
    const bool isWin = side == PlayerType::AiMove && _levelData.TimeType != TimeType::LimitCountMove;
    // gameComplete tells the result here as well, and not a win for every flag that falls.
    EndMatch(isWin);
    _delayedEnd = StartRoutine(ShowWinLose());
}

void GameManager::EndMatch(bool isWin)
{
    _gameover = true;
    _dueResult = isWin;
    // Left running, the clock would tick on under the result and could end the match a second time.
    _timeManager->PauseGame(true);
    DropHint();
    _quorin->Stop();
    _engineStatus = EngineStatus::Idle;
    SetViewThinking(false);
    HideSelectionMarker();
    // An undo that was accepted before the end revokes it, and its win is kept only if it stands when it is shown.
    if (isWin && _matchManager && !_takeBackFlag)
        _matchManager->KeepWin(_levelData, _pieceCount, _rewardType);
    OnGameComplete(isWin);
}

Routine GameManager::ShowWinLose()
{
    co_await Seconds(ResultDelay);
    co_await Until([this] { return !IsAnimating() && !UIManager->GetTopPopup(); });
    DeliverResult();
}

void GameManager::DeliverResult()
{
    const std::optional<bool> isWin = std::exchange(_dueResult, std::nullopt);
    if (!isWin || !_matchManager)
        return;
    const QString elapsed = QTime(0, 0).addSecs(static_cast<int>(_timeManager->GetTimeGame())).toString("hh:mm");
    _matchManager->WinLoseGame(_levelData, *isWin, _pieceCount, elapsed, _rewardType, hint);
}

void GameManager::Conclude()
{
    FinishAllMovements();
    // An undo that was accepted revokes the result.
    if (!_board || !_matchManager || _takeBackFlag)
        return;
    if (!_gameover && !_isPositionJudged)
        JudgePosition();
    DeliverResult();
}

void GameManager::OnApplicationPause(bool paused)
{
    if (paused)
        Conclude();
    if (!_init || _gameover)
        return;
    _timeManager->PauseGame(paused);
    if (paused && _matchManager)
        _matchManager->PauseGame(_levelData);
}

void GameManager::OnMatchQuit()
{
    if (!IsAlive(this))
        return;
    Conclude();
    _init = false;
    ClearViewHint();
    SetViewThinking(false);
    if (_quorin)
        _quorin->Stop();
    StopAllRoutines();
    if (_timeManager)
        _timeManager->PauseGame(true);

    if (_matchManager) {
        if (!_gameover) {
            DebugLogger::Log("SAVE 1");
            _matchManager->PauseGame(_levelData);
        }
        _matchManager->TearDown();
    }

    for (const Ref<BoardNode>& plane : _clonedPlanes)
        Destroy(plane);
    _storage.DestroyAllObjects();
    Destroy(SceneObject());
}
