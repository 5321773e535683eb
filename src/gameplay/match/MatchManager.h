#pragma once

#include "data/progress/LevelProgress.h"
#include "gameplay/board/BasePlane.h"
#include "gameplay/match/CaptureRow.h"
#include "gameplay/match/RewardType.h"

/// The record of one match, kept inside its progress: the moves, the captures and the last position. It also shows the
/// captured pieces, saves the game, and scores it at the end.
class MatchManager : public BehaviourHelper
{
public:
    /// The record of the running match, or null.
    static MatchManager* Instance();

    /// The scene must have the rows "EnemyChess" and "PlayerChess", in the views "ScrollViewEnemy" and
    /// "ScrollViewPlayer". Without the first, the record stays inactive and does nothing.
    void Init(LevelProgressPtr levelProgress);
    void TearDown();

    /// Records one piece's movement, as in "e2-e4", and the position after it. `castling` marks a castling rook's.
    void SetMoved(const QString& moved, PlayerType type, GameTypeEnum piece, const QString& FEN, bool castling);
    void SetFEN(const QString& FEN);
    /// Records what the movement with this number captured.
    void SetAIBrokenPiece(int index, GameTypeEnum type) { SetBrokenPiece(PlayerType::AiMove, index, type); }
    void SetPlayerBrokenPiece(int index, GameTypeEnum type) { SetBrokenPiece(PlayerType::PlayerMove, index, type); }
    /// Announces check, mate or stalemate.
    void MessageSend(MessType type);
    /// Removes the newest moves. The two entries of a castling are one move.
    void TakeBackMove(int moves);

    /// Saves a free or custom level.
    void PauseGame(const LevelData& levelData);
    /// Saves a free or custom level on a worker thread when moves have been played since the last time, so that a kill
    /// loses no more than the move in play. For when the player is to move.
    void KeepGame(const LevelData& levelData);
    /// Scores, saves and pays a win at the moment it is won, before anything is shown of it: the level's save and the
    /// wallet are written together. Once a match has kept its win, later calls do nothing.
    void KeepWin(const LevelData& levelData, int pieceCount, RewardType rewardType);
    /// Keeps a win that is not kept yet, or saves its record once more, and opens the result popup.
    void WinLoseGame(const LevelData& levelData, bool isWin, int pieceCount, const QString& sessionTime,
                     RewardType rewardType, const HintPlanes& hintPlanes);

    /// Lays out the rows of captured pieces at once, so that a capture of this frame can be measured.
    void UpdateScroll();

    /// Whose turn it is, by the side to move in the record's last position, or in the level's before there is a
    /// record. The match, its screen and its clocks all go by this one answer.
    static bool IsAIMove(const LevelData& levelData, const ::LevelProgress* levelProgress);
    bool IsAIMove(const LevelData& levelData) const { return IsAIMove(levelData, _levelProgress.get()); }

    /// These three are null before Init; the last also while nothing is recorded.
    const LevelProgressPtr& LevelProgress() const { return _levelProgress; }
    const ::LevelProgress::Moves* GetAllEveryBodyMove() const;
    const MessageOnBoard* GetLastEveryBodyMove() const;

    /// The numbers of entries: of both sides, of the player and of the engine.
    int CountMove() const { return _levelProgress ? static_cast<int>(_levelProgress->_allMove.size()) : 0; }
    int PlayerMove() const { return _levelProgress ? static_cast<int>(_levelProgress->_playerMove.size()) : 0; }
    int AIMove() const { return _levelProgress ? static_cast<int>(_levelProgress->_aiMove.size()) : 0; }
    bool IsExistPlayerMove() const { return PlayerMove() > 0; }

    /// The side that captured, and what it took.
    Event<PlayerType, GameTypeEnum> EventBrokenPiece;
    /// After each entry, and once at the end of Init.
    Event<> EventMovePiece;
    Event<> EventNewGame;
    Event<> EventTakeBackMove;
    Event<> CheckMove;
    Event<> CheckmateMove;
    Event<> PatMove;

protected:
    void Awake() override;

private:
    ::LevelProgress::Moves& MovesOf(PlayerType side) const;
    ::LevelProgress::Captures& CapturesOf(PlayerType side) const;

    void SetBrokenPiece(PlayerType capturer, int index, GameTypeEnum type);
    /// Answers what it removed.
    MessageOnBoard RemoveNewestEntry();
    void ShowCapture(PlayerType capturer, GameTypeEnum type);
    void ShowAllCaptures();
    void ScoreWin(const LevelData& levelData, int pieceCount, RewardType rewardType);
    void Save(const LevelData& levelData);

    void OnEventBrokenPiece(PlayerType capturer, GameTypeEnum type) { EventBrokenPiece.Raise(capturer, type); }
    void OnEventMovePiece() { EventMovePiece.Raise(); }
    void OnEventNewGame() { EventNewGame.Raise(); }
    void OnTakeBackMove() { EventTakeBackMove.Raise(); }
    void OnCheckMove() { CheckMove.Raise(); }
    void OnCheckmateMove() { CheckmateMove.Raise(); }
    void OnPatMove() { PatMove.Raise(); }

    CaptureRow EnemyRow() { return {gridEnemy, scrollViewEnemy, enemyViewDictionary, pieceView}; }
    CaptureRow PlayerRow() { return {gridPlayer, scrollViewPlayer, playerViewDictionary, pieceView}; }

    /// Null while the record is inactive.
    LevelProgressPtr _levelProgress;
    bool _isWinKept = false;
    /// The rows of the engine's and the player's captures, the views that scroll them, and their icons by white kind.
    Ref<QObject> gridEnemy;
    Ref<QObject> gridPlayer;
    Ref<QObject> scrollViewEnemy;
    Ref<QObject> scrollViewPlayer;
    CaptureRow::Views enemyViewDictionary;
    CaptureRow::Views playerViewDictionary;
    /// The template of an icon.
    QQmlComponent* pieceView = nullptr;
    /// The number of entries when the game was last kept.
    int _keptMoves = 0;
};
