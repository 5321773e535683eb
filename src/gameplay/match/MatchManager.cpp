/*
 * Keeps the record of a match and what follows from it: the rows of captured pieces, sounds,
 * events, saves and the scoring of a win. GameManager reports a movement through SetMoved, then
 * its capture under the same index, and TakeBackMove removes entries from the end and redraws the
 * rows. Init must supply the record first, as the reporting methods do nothing without one.
 * KeepWin may score and pay a win before WinLoseGame shows it, and a flag shared by the two stops
 * a second payment.
 */
#include "gameplay/match/MatchManager.h"

#include "data/Saturate.h"
#include "data/files/FailedSaves.h"
#include "data/levels/LevelResult.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/Helpers.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/IResultPopup.h"
#include "gameplay/match/LevelStart.h"
#include "gameplay/match/WinReward.h"
#include "gameplay/sound/AudioManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"
#include "platform/storage/SaveJournal.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"

namespace {

/// Only free and custom games are saved as they are played.
bool IsKeptWhilePlayed(const LevelData& levelData)
{
    return levelData.LevelType == LevelTargetEnum::Free || levelData.LevelType == LevelTargetEnum::Custom;
}

} // namespace

MatchManager* MatchManager::Instance()
{
    return TryResolve<MatchManager>();
}

void MatchManager::Awake()
{
    SceneObject()->setObjectName("MatchManager");
    Container->Provide(*this);
}

void MatchManager::Init(LevelProgressPtr levelProgress)
{
    // Without the enemy's row this leaves before the record is stored, so nothing is drawn or
    // subscribed.
    if (!EnemyRow().Find("EnemyChess", "ScrollViewEnemy"))
        return;
    PlayerRow().Find("PlayerChess", "ScrollViewPlayer");
    pieceView = Templates::Instance().Load("Prefabs/UI/Game/Chess");
    _levelProgress = std::move(levelProgress);
    // A resumed game counts as saved already, so KeepGame waits for the number of entries to
    // change. The record has to be in place before it is counted.
    _keptMoves = CountMove();

    ShowAllCaptures();
    AppSettings::CapturedChess().Subscribe(this, &MatchManager::ShowAllCaptures);
    ThemesManager->OnChangeThemesPieces.Subscribe(this, [this] {
        EnemyRow().Restyle();
        PlayerRow().Restyle();
    });
    OnEventNewGame();
    OnEventMovePiece();
}

void MatchManager::TearDown()
{
    EnemyRow().Clear();
    PlayerRow().Clear();
    Destroy(SceneObject());
}

LevelProgress::Moves& MatchManager::MovesOf(PlayerType side) const
{
    return side == PlayerType::PlayerMove ? _levelProgress->_playerMove : _levelProgress->_aiMove;
}

LevelProgress::Captures& MatchManager::CapturesOf(PlayerType side) const
{
    return side == PlayerType::PlayerMove ? _levelProgress->_playerBrokenPiece : _levelProgress->_aiBrokenPiece;
}

const LevelProgress::Moves* MatchManager::GetAllEveryBodyMove() const
{
    return _levelProgress ? &_levelProgress->_allMove : nullptr;
}

const MessageOnBoard* MatchManager::GetLastEveryBodyMove() const
{
    // The pointer leads into the record itself and must not be held across an undo, which removes
    // the entry.
    return CountMove() > 0 ? &_levelProgress->_allMove.rbegin()->second : nullptr;
}

bool MatchManager::IsAIMove(const LevelData& levelData, const ::LevelProgress* levelProgress)
{
    // Not by counting each side's entries, which a castling's two would skew.
    const QString& fen = levelProgress ? levelProgress->LastFEN : levelData.FEN;
    // The position tells which colour moves next. If black is to move and the player has white,
    // the two differ and it is the engine's turn.
    return static_cast<int>(Helpers::GetColorFirstMove(fen)) != levelData.PieceColor;
}

void MatchManager::SetMoved(const QString& moved, PlayerType type, GameTypeEnum piece, const QString& FEN,
                            bool castling)
{
    if (!_levelProgress)
        return;
    AudioManager::Instance()->PlayVibro(ActionType::Move);
    const MessageOnBoard entry(type, moved, "", piece, castling);
    // The new key is one past the count, so right after this call CountMove names the entry, and
    // GameManager passes that number on with a capture.
    _levelProgress->_allMove.insert_or_assign(CountMove() + 1, entry);
    // Each side's own list is numbered from zero by its size, apart from the shared numbering
    // above.
    MovesOf(type).insert_or_assign(static_cast<int>(MovesOf(type).size()), entry);
    SetFEN(FEN);
    AudioManager::Instance()->PlayStepSound();
    OnEventMovePiece();
}

void MatchManager::SetFEN(const QString& FEN)
{
    if (_levelProgress)
        _levelProgress->LastFEN = FEN;
}

void MatchManager::SetBrokenPiece(PlayerType capturer, int index, GameTypeEnum type)
{
    // A capture belongs to a recorded move, so an index that is not in the record is ignored.
    if (!_levelProgress || !_levelProgress->_allMove.contains(index))
        return;
    _levelProgress->_allMove[index].BrokenPiece = type;
    // SetMoved ran on the movement's first frame, so the capturer's newest entry is this same
    // move, and both copies of it learn of the capture.
    if (!MovesOf(capturer).empty())
        MovesOf(capturer).rbegin()->second.BrokenPiece = type;
    OnEventBrokenPiece(capturer, type);
    // Stored under the index of the shared record, which lets RemoveNewestEntry erase the capture
    // along with its move.
    CapturesOf(capturer)[index] = type;
    AudioManager::Instance()->PlayDropSound();
    ShowCapture(capturer, type);
}

void MatchManager::ShowCapture(PlayerType capturer, GameTypeEnum type)
{
    const bool isPlayer = capturer == PlayerType::PlayerMove;
    CaptureRow own = isPlayer ? PlayerRow() : EnemyRow();
    CaptureRow other = isPlayer ? EnemyRow() : PlayerRow();
    // Both colours are reduced to the white kind, so a black rook taken by one side can cancel a
    // white rook taken by the other.
    const GameTypeEnum kind = Helpers::GetWhiteSpriteName(type);
    // With this setting equal trades cancel, and each row shows only its surplus.
    if (!AppSettings::IsCapturedChess() || !other.RemoveOne(kind))
        own.Add(kind);
    own.ScrollToStart();
    other.ScrollToStart();
}

void MatchManager::UpdateScroll()
{
    EnemyRow().Relayout();
    PlayerRow().Relayout();
}

void MatchManager::ShowAllCaptures()
{
    EnemyRow().Clear();
    PlayerRow().Clear();
    // Replaying one side after the other still leaves the right surplus: with two pawns taken by
    // the player and one by the engine, the player's row gets two and then loses one.
    for (const PlayerType capturer : {PlayerType::PlayerMove, PlayerType::AiMove}) {
        for (const auto& [index, type] : CapturesOf(capturer))
            ShowCapture(capturer, type);
    }
}

void MatchManager::MessageSend(MessType type)
{
    if (!_levelProgress)
        return;
    const auto announce = [this](ActionType vibration, ActionType sound, void (MatchManager::*raise)()) {
        AudioManager::Instance()->PlayVibro(vibration);
        AudioManager::Instance()->PlayActionSound(sound);
        std::invoke(raise, this);
    };
    // Other messages, such as those for whose move it is, pass without sound or event.
    if (type == MessType::Check)
        announce(ActionType::Check, ActionType::Check, &MatchManager::OnCheckMove);
    else if (type == MessType::CheckmateWin || type == MessType::CheckmateLose)
        announce(ActionType::CheckMate, ActionType::CheckMate, &MatchManager::OnCheckmateMove);
    else if (type == MessType::Pat)
        announce(ActionType::CheckMate, ActionType::Pat, &MatchManager::OnPatMove);
}

void MatchManager::TakeBackMove(int moves)
{
    if (!_levelProgress)
        return;
    // Counted in moves, and not as one entry of each side: a castling's two entries would leave its king's behind.
    while (moves > 0 && CountMove() > 0) {
        // The rook's entry carries the castling mark and is not counted. Taking back one move
        // after a castling removes the rook's entry, then the king's, and stops.
        if (!RemoveNewestEntry().Castling)
            --moves;
    }
    ShowAllCaptures();
    OnTakeBackMove();
}

MessageOnBoard MatchManager::RemoveNewestEntry()
{
    // Extracting keeps the entry alive outside the map, so its key and side can still be read for
    // the removals below.
    const auto newest = _levelProgress->_allMove.extract(std::prev(_levelProgress->_allMove.end()));
    if (auto& own = MovesOf(newest.mapped().Type()); !own.empty())
        own.erase(std::prev(own.end()));
    _levelProgress->_playerBrokenPiece.erase(newest.key());
    _levelProgress->_aiBrokenPiece.erase(newest.key());
    return newest.mapped();
}

void MatchManager::PauseGame(const LevelData& levelData)
{
    if (!_levelProgress)
        DebugLogger::Log("SAVE 2");
    else if (IsKeptWhilePlayed(levelData))
        Save(levelData);
}

void MatchManager::KeepGame(const LevelData& levelData)
{
    // DoEngineMovements comes here again and again while the player is to move, and comparing the
    // counts keeps that to one save for each change. An undo changes the count as well, so the
    // shortened game is saved too.
    if (!_levelProgress || CountMove() == _keptMoves || !IsKeptWhilePlayed(levelData))
        return;
    _keptMoves = CountMove();
    const QString chessState = QString::fromStdString(Resolve<GameManager>().chessEngine.ToJson());
    LevelsStorage::Instance().UpdateLevelProgressSoon(levelData, _levelProgress, chessState);
}

void MatchManager::Save(const LevelData& levelData)
{
    // Noted here as well, so that KeepGame does not save the same moves a second time.
    _keptMoves = CountMove();
    const QString chessState = QString::fromStdString(Resolve<GameManager>().chessEngine.ToJson());
    LevelsStorage::Instance().UpdateLevelProgress(levelData, _levelProgress, chessState);
}

void MatchManager::WinLoseGame(const LevelData& levelData, bool isWin, int pieceCount, const QString& sessionTime,
                               RewardType rewardType, const HintPlanes& hintPlanes)
{
    const PopupBase* top = UIManager->GetTopPopup();
    // A result that is shown already has been scored, and scoring it again would add a daily score twice.
    if (!_levelProgress || (top && top->Type == UiElementType::PopupWinLose))
        return;
    // The record may have grown since the win was kept, by the capture or the castling rook of its last move.
    if (isWin && _isWinKept && levelData.LevelType != LevelTargetEnum::Daily)
        Save(levelData);
    else if (isWin)
        KeepWin(levelData, pieceCount, rewardType);

    if (auto* popup = UIManager->CreateNewUIElement<IResultPopup>(UiElementType::PopupWinLose))
        popup->Init(levelData, isWin, rewardType, _levelProgress, hintPlanes);
    AnalyticsManager::Instance().LevelComplete(levelData.LevelType, levelData.LevelNumber + 1,
                                               levelData.CurrentLevelNumber, isWin, sessionTime,
                                               Resolve<GameManager>().BoostUsedCount(), levelData.IsCustom);
}

void MatchManager::KeepWin(const LevelData& levelData, int pieceCount, RewardType rewardType)
{
    // The record is tested first, so a call without one does not use up the flag. Later calls find
    // it set and neither score nor pay again.
    if (!_levelProgress || std::exchange(_isWinKept, true))
        return;
    // The reward is credited here and not when its icons reach the wallet, as it once was: a kill during their flight
    // lost it for good, since the level's save already counted the win.
    const SaveJournal::Together together;
    ScoreWin(levelData, pieceCount, rewardType);
    // The type was settled before the win was scored and must not be asked for again here, since
    // LevelStart::RewardOf would now find the level finished.
    if (rewardType != RewardType::New)
        return;
    if (levelData.LevelType == LevelTargetEnum::Daily)
        UserStorage::Instance().SetDailyComplete(LevelStart::DayOf(levelData));
    WinReward::Pay(levelData);
}

void MatchManager::ScoreWin(const LevelData& levelData, int pieceCount, RewardType rewardType)
{
    if (levelData.LevelType != LevelTargetEnum::Daily) {
        _levelProgress->LevelComplete(LevelResult(true, pieceCount, levelData));
        Save(levelData);
        FailedSaves::Instance().Remind(FailedSaves::What::Progress);
    } else {
        const QDate day = LevelStart::DayOf(levelData);
        // The calendar is that of the puzzle's own month, which need not be the current one.
        const LevelResult result(true, pieceCount, levelData, RemoteConfig->GetCalendar(day.month()), day.day());
        _levelProgress->LevelComplete(result);
        // A day counts once: a replay is scored so that the result tells the truth, and adds nothing.
        if (rewardType == RewardType::New) {
            UserStorage& user = UserStorage::Instance();
            // Adding in 64 bits keeps the sum from overflowing before Saturate receives it.
            user.SetDailyScore(Saturate(qint64{user.DailyScore()} + result.GetScore()));
        }
    }
}
