#pragma once

#include "chess/rules/ChessEngine.h"
#include "gameplay/board/BasePlane.h"
#include "gameplay/board/ObjectsStorage.h"
#include "gameplay/match/GameConfig.h"
#include "gameplay/match/RewardType.h"
#include "platform/engine/FrameLoop.h"

#include <QVector3D>

class BasePiece;
class BoardNode;
class BoardView;
class ImageWaiter;
class MatchManager;
class QuorinScriptObject;
class TimeManager;

/// Runs one match on the board that the scene shows: the player's taps, the engine's turns, hints, undo and the end.
///
/// The rules object is always ahead: a move is played in it at once, and the pieces, the record and the clock follow
/// as its queue of movements is animated.
class GameManager : public BehaviourHelper
{
public:
    /// The controller of the running match, or null.
    static GameManager* Instance() { return TryResolve<GameManager>(); }
    /// Makes a controller on a new scene object under `parent`.
    static GameManager* Create(QObject* parent) { return AddComponent<GameManager>(new QObject(parent)); }

    /// Starts the match. The scene must hold a "Prefabs/Board3D".
    void Initialization(const GameConfig& config);
    /// Saves an unfinished free or custom game, or books a result that is still due. Then it clears the board and
    /// destroys the controller.
    void OnMatchQuit();

    /// The progress to play: the level's unfinished game, or else a new one, which is stored with `chessState` and
    /// keeps the score of a solved level. That of a daily puzzle is never stored. Ask LevelStart::RewardOf first, as
    /// this uses up the first attempt.
    static LevelProgressPtr UpdateLevelProgress(const ::LevelData& level, const QString& chessState);
    /// Gives both sides the time or the moves that the level's time control allows.
    static void SetInitTime(const ::LevelData& level, LevelProgress& progress);

    const ::LevelData& LevelData() const { return _levelData; }
    bool IsTutorial() const { return _isTutorial; }
    ::TimeManager* TimeManager() const;
    /// Null when the scene has no "WaiterRoot".
    ::ImageWaiter* ImageWaiter() const;
    /// The number of pieces at the start of this match.
    int PieceCount() const { return _pieceCount; }
    /// The number of hints shown.
    int BoostUsedCount() const { return _boostUsedCount; }
    GameTypeColor GetColorYouPiece() const { return _side == 1 ? GameTypeColor::White : GameTypeColor::Black; }

    QString CurrentFEN() const;
    bool IsAIMove() const;
    bool IsAnimating() const { return chessEngine.c0_moving; }
    bool IsGameOver() const { return _gameover; }
    /// Whether the board takes a move from the player now.
    bool IsPlayerToMove() const;

    bool Is3DType() const { return is3DType; }
    /// Switches between the view from above and the perspective.
    void SetCameraType() { SetCameraType(!is3DType); }
    void SetCameraType(bool is3D);
    /// Without a camera the board is neither drawn nor tapped. The match goes on.
    void SetActiveCamera(bool isActive);
    /// Shows the board through the camera of the chosen view, or through none.
    void ActivateCamera();

    /// Asks for a hint, which is only given while IsPlayerToMove. onEngineAnswer follows once, with the move that is
    /// shown, or with an empty text when none is: the request was refused or overtaken, or the search found nothing.
    void GetHelpMove();
    bool IsWaitHelp() const { return _isWaitHelp; }
    /// Whether Initialization has set a game up.
    bool IsNewGame() const { return _init; }
    bool IsHintActive() const { return _isHintActive; }
    void SetIsHintActive(bool isActive);

    bool IsCanMoveBack() const { return !chessEngine.c0_moveslist.empty(); }
    /// Takes back the engine's last move and the player's before it. `onDone` runs when that is accepted.
    void MoveBack(const Callback<>& onDone = {});

    /// The search driver's move, as in "e2-e4" or "e7-e8=Q"; empty when there is no legal one.
    void EngineAnswer(const QString& answer, bool isHelp);
    /// The search could not be made: the match is abandoned.
    void EngineFailed();

    /// The square that stands in this one's place when the board is turned.
    static Rules::Square Revert_at(Rules::Square square);
    static GameTypeEnum PieceLongType(char piece, char colour);
    /// The place of a piece among those that a pawn may become: queen, rook, bishop and knight. -1 for any other.
    static int PromotePawn(GameRulesType type);
    /// The frames that an animation of so many seconds gets, which are never fewer than `minimum`.
    static constexpr int GetTimeDelta(int minimum, double seconds)
    {
        return std::max(minimum, static_cast<int>(FrameLoop::DeltaTime * minimum / seconds));
    }
    /// Where a copy of the template with this name stands on a square.
    QVector3D PiecePosition(const QString& word, Rules::Square square) const;

    ChessEngine chessEngine;
    HintPlanes hint;

    /// The match has ended; true when the player won.
    Event<bool> gameComplete;
    /// The side that captured, and what it took.
    Event<PlayerType, GameTypeEnum> gameBrokenPiece;
    /// The clock was switched after this side's move.
    Event<PlayerType> gameChangeState;
    Event<> gameError;
    /// The answer, and whether it is a hint.
    Event<const QString&, bool> onEngineAnswer;
    /// True after an undo, false when one is refused.
    Event<bool> GameRollBack;
    Event<bool> GameHintChange;

    /// Raise the events above.
    void OnGameComplete(bool isWin) { gameComplete.Raise(isWin); }
    void OnGameBrokenPiece(PlayerType capturer, GameTypeEnum type) { gameBrokenPiece.Raise(capturer, type); }
    void OnGameChangeState(PlayerType mover) { gameChangeState.Raise(mover); }
    void OnGameError() { gameError.Raise(); }
    void OnEngineAnswer(const QString& answer, bool isHelp) { onEngineAnswer.Raise(answer, isHelp); }
    void OnRollBackAction(bool isDone) { GameRollBack.Raise(isDone); }
    void OnGameHintChange(bool isShown) { GameHintChange.Raise(isShown); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    /// How long a movement lasts, and the lift of a selected piece.
    static constexpr int AnimationFrames = 10;

    enum class EngineStatus
    {
        Idle,
        TurnDetected,
        Requesting,
        Waiting
    };

    /// One piece's way across the board. Castling is two of them.
    struct Movement
    {
        Rules::ListedMove Move;
        GameTypeEnum Piece;
    };

    // GameManager.cpp: the life of a match
    void PostInstance();
    void PreInitialization();
    void SetLamps();
    void StartRecord();
    Routine MainEngineLogic();
    void OnTimeIsUp(PlayerType side);
    void EndMatch(bool isWin);
    Routine ShowWinLose();
    void DeliverResult();
    /// Catches up with the rules object and delivers any result at once, as there may be no further frame.
    void Conclude();

    // GameManagerBoard.cpp: squares and pieces
    void PlanesOnBoard();
    void TransformVisualAllToH1();
    /// Moves a template that stands on `home` to where h1 is.
    void TransformVisualPieceToH1(const QString& word, Rules::Square home, QVector3D step);
    void Position2Board();
    void CreatePiece(GameTypeEnum type, Rules::Square square);
    void RemovePieces();
    void HideBlankPieces();
    void CreateActiveParticles();
    Routine ShowAnimationInit();
    BoardNode* GetSceneObject(const QString& word) const;
    BoardNode* PieceOn(Rules::Square square) const;
    QVector3D MarkerStep() const;
    /// From a square of the rules to the scene's square that shows it, and back.
    Rules::Square AsSeen(Rules::Square square) const;

    // GameManagerInput.cpp: the player's taps
    void DragDetect(QPointF point);
    std::optional<Rules::Square> TappedSquare(QPointF point) const;
    bool HoldsOwnPiece(Rules::Square square) const;
    bool CanMoveSelectedTo(Rules::Square square) const;
    void Select(Rules::Square square);
    Routine PlayPromotion(Rules::Square from, Rules::Square to);
    void PlayMove(Rules::Square from, Rules::Square to, char promotion);

    // GameManagerMovement.cpp: animating and recording moves
    void DoPieceMovements();
    void LiftSelectedPiece();
    /// Empty when the queue's first entry names no piece that the rules hold.
    std::optional<Movement> FirstQueuedMovement() const;
    /// Puts every piece back where the rules have it, with nothing left to animate.
    void ResetMovements();
    void CaptureWith(const Movement& movement);
    void BrokenPiece(BoardNode* captured);
    /// A piece leaves the view from above with its capture effect, unless `fast`.
    void DestroyObject(BoardNode* object, bool fast);
    void FinishMovement(const Movement& movement, BoardNode* piece);
    void FinishAllMovements();
    void MathChangeSend(const Movement& movement);
    PlayerType MoverOf(GameTypeEnum piece) const;

    // GameManagerTurns.cpp: the engine, hints and undo
    void DoEngineMovements();
    void JudgePosition();
    void MessageSend(MessType type);
    void RequestMove();
    void PlayEngineMove(const QString& answer);
    void ShowHint(const QString& answer);
    void DropHint();
    void RollBackAction();

    // GameManagerOverlays.cpp: marks and the spinner
    BasePlane* PlaneOf(Rules::Square square) const;
    void ClearViewHint();
    void SetViewHint(Rules::Square square, bool engineStep);
    void SetViewMove(Rules::Square from, Rules::Square to);
    void SetViewCheck(char colour);
    void SetViewHelp(const Rules::ListedMove& move);
    void SetViewThinking(bool enable, bool fast = false);
    void HideSelectionMarker();

    ::LevelData _levelData;
    LevelProgressPtr _levelProgress;
    QString _fen;
    /// The player's colour: 1 White, -1 Black, 0 when the engine plays both sides.
    int _side = 0;
    int _chessStrength = 3;
    bool _isTutorial = false;
    RewardType _rewardType = RewardType::New;
    int _pieceCount = 0;
    int _boostUsedCount = 0;

    Ref<BoardView> _board;
    Ref<QuorinScriptObject> _quorin;
    Ref<MatchManager> _matchManager;
    Ref<::TimeManager> _timeManager;
    Ref<::ImageWaiter> _imageWaiter;
    Ref<BoardNode> _dragParticleActive;
    std::vector<Ref<BoardNode>> _clonedPlanes;
    /// The board objects of this match. Its own rather than ObjectsStorage::Instance(): another board may be alive
    /// beside it, and emptying a shared registry at the end of this match would destroy that board's pieces.
    ObjectsStorage _storage;
    bool is3DType = false;
    bool _isActiveCamera = true;

    bool _init = false;
    bool _gameover = false;
    /// Whether the player won, from the end of the match until the result is delivered.
    std::optional<bool> _dueResult;
    bool _isWaitHelp = false;
    bool _isHintActive = false;
    bool _takeBackFlag = false;
    bool _isPositionJudged = false;
    EngineStatus _engineStatus = EngineStatus::Idle;
    /// Check, mate or stalemate, until it is announced.
    MessType typeMess = MessType::None;

    std::optional<Rules::Square> _drag1At;
    /// The frames left of the selected piece's lift, and of the movement under way.
    int _drag1Animator = 0;
    int _moveAnimator = 0;
    /// The squares of the movement that was animated last.
    std::optional<Rules::Square> _moveFrom;
    std::optional<Rules::Square> _moveTo;
    PlayerType _lastMoveType = PlayerType::PlayerMove;

    /// The routine that runs the match frame by frame.
    RoutineHandle _mainCorutine;
    RoutineHandle _corutineWaiter;
    RoutineHandle _delayedEnd;
};
