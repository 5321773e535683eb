#include "framework/base/DebugLogger.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/QuorinScriptObject.h"
#include "gameplay/match/TimeManager.h"
#include "platform/ports/ICrashReports.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// A move is judged once its countdown has come down to this, just before the piece lands.
constexpr int JudgingFrame = 3;

/// Reads "e2-e4" or "e7-e8=Q". The suffix is the piece that a pawn would become.
std::optional<Rules::ListedMove> ParseAnswer(const QString& answer)
{
    constexpr int PromotionIndex = 6;
    const auto from = Rules::c0_convH888(answer.left(2).toStdString());
    const auto to = Rules::c0_convH888(answer.mid(3, 2).toStdString());
    if (!from || !to)
        return std::nullopt;
    return Rules::ListedMove{*from, *to,
                             answer.size() > PromotionIndex ? answer[PromotionIndex].toLatin1() : Rules::Queen};
}

} // namespace

void GameManager::DoEngineMovements()
{
    // The record says whose turn it is, as it does for the screen and the clocks.
    chessEngine.c0_waitmove = !IsAIMove();
    // Each position is judged once, and not only while no check is shown: a check in answer to a check would
    // otherwise be neither marked nor announced.
    if (!_gameover && !_isPositionJudged && _moveAnimator <= JudgingFrame)
        JudgePosition();
    if (IsAnimating())
        return;

    if (typeMess != MessType::None)
        MessageSend(std::exchange(typeMess, MessType::None));
    if (!_gameover && chessEngine.c0_waitmove && _matchManager)
        _matchManager->KeepGame(_levelData);
    if (_gameover)
        return;
    if (chessEngine.c0_waitmove) {
        if (_engineStatus == EngineStatus::Idle)
            MessageSend(MessType::MovePlayer);
        return;
    }

    if (_engineStatus == EngineStatus::Idle) {
        _engineStatus = EngineStatus::TurnDetected;
        if (_moveFrom && _moveTo)
            SetViewMove(*_moveFrom, *_moveTo);
    } else if (_engineStatus == EngineStatus::Requesting) {
        RequestMove();
    }
}

void GameManager::JudgePosition()
{
    _isPositionJudged = true;
    const bool isWhiteInCheck = chessEngine.c0_D_is_check_to_king("w");
    if (isWhiteInCheck || chessEngine.c0_D_is_check_to_king("b")) {
        SetViewCheck(isWhiteInCheck ? Rules::White : Rules::Black);
        typeMess = MessType::Check;
        if (chessEngine.c0_D_is_mate_to_king("w") || chessEngine.c0_D_is_mate_to_king("b")) {
            typeMess = chessEngine.c0_waitmove ? MessType::CheckmateLose : MessType::CheckmateWin;
            EndMatch(typeMess == MessType::CheckmateWin);
        }
    } else if (chessEngine.c0_D_is_pate_to_king(chessEngine.c0_sidemoves > 0 ? "w" : "b")) {
        typeMess = MessType::Pat;
        EndMatch(false);
    }
}

void GameManager::MessageSend(MessType type)
{
    if (_matchManager)
        _matchManager->MessageSend(type);
    if (type == MessType::CheckmateWin || type == MessType::CheckmateLose || type == MessType::Pat)
        _delayedEnd = StartRoutine(ShowWinLose());
}

void GameManager::RequestMove()
{
    _engineStatus = EngineStatus::Waiting;
    SetViewThinking(true);
    _quorin->SetDeep(QString::number(_chessStrength));
    _quorin->SetRequest(CurrentFEN(), false);
}

void GameManager::EngineAnswer(const QString& answer, bool isHelp)
{
    if (isHelp) {
        ShowHint(answer);
        return;
    }
    // An answer that comes after the end, as when the engine's flag fell while it thought, is not played.
    if (_gameover)
        return;

    SetViewThinking(false);
    _engineStatus = EngineStatus::Idle;
    if (answer.isEmpty()) {
        EndMatch(true);
        _delayedEnd = StartRoutine(ShowWinLose());
    } else {
        PlayEngineMove(answer);
    }
}

void GameManager::PlayEngineMove(const QString& answer)
{
    const auto move = ParseAnswer(answer);
    const bool isLegal = move && chessEngine.c0_D_can_be_moved(c0_convE777(move->From), c0_convE777(move->To));
    if (isLegal) {
        MessageSend(MessType::MoveAI);
        PlayMove(move->From, move->To, move->Suffix);
    } else {
        // It stays the engine's turn, so the next frame asks again.
        DebugLogger::LogError("The rules refuse the engine's move " + answer);
        if (auto* reports = TryResolve<ICrashReports>())
            reports->Log(answer);
    }
    OnEngineAnswer(answer, false);
    ClearViewHint();
    HideSelectionMarker();
    // A refused move was never played, and its squares and threats would mark a move that is not on the board.
    if (!isLegal)
        return;

    // The threats are the captures that the piece could make if it moved again.
    chessEngine.c0_sidemoves = -chessEngine.c0_sidemoves;
    SetViewHint(move->To, true);
    chessEngine.c0_sidemoves = -chessEngine.c0_sidemoves;
    SetViewMove(move->From, move->To);
}

void GameManager::EngineFailed()
{
    DebugLogger::LogError("The search failed in the position " + CurrentFEN());
    _gameover = true;
    DropHint();
    OnMatchQuit();
    OnGameError();
}

void GameManager::GetHelpMove()
{
    if (!IsPlayerToMove()) {
        OnEngineAnswer({}, true);
        return;
    }
    _isWaitHelp = true;
    SetViewThinking(true, true);
    _quorin->SetRequest(CurrentFEN(), true);
}

void GameManager::ShowHint(const QString& answer)
{
    // The flag goes as the hint comes, and not at the engine's next answer: it says that a hint is awaited, and one
    // that nobody awaits any longer, overtaken by a move or an undo, is not shown.
    if (!std::exchange(_isWaitHelp, false))
        return;
    ++_boostUsedCount;
    SetViewThinking(false);
    HideSelectionMarker();
    ClearViewHint();
    const auto move = ParseAnswer(answer);
    if (move)
        SetViewHelp(*move);
    OnEngineAnswer(move ? answer : QString(), true);
}

void GameManager::DropHint()
{
    if (!std::exchange(_isWaitHelp, false))
        return;
    _quorin->Stop();
    SetViewThinking(false);
    OnEngineAnswer({}, true);
}

void GameManager::MoveBack(const Callback<>& onDone)
{
    if (!IsPlayerToMove() || _drag1Animator > 0 || !IsCanMoveBack()) {
        // IsWaitHelp stays: a refused undo leaves a hint that was asked for on its way, and clearing the flag would
        // drop the hint's answer when it comes, with the hint button waiting for it for ever.
        OnRollBackAction(false);
        return;
    }
    AnalyticsManager::Instance().MoveBack(_levelData);
    DropHint();
    ClearViewHint();
    HideSelectionMarker();
    // The record and the clock follow as the rules take the moves back, by as many as they do: where the engine
    // opened the game, its first move goes back alone, and the player's budget must not grow for it.
    _takeBackFlag = true;
    onDone();
}

void GameManager::RollBackAction()
{
    if (!std::exchange(_takeBackFlag, false))
        return;
    // The player's time may have run out since the undo was accepted: the match goes on, and that result is dropped.
    if (std::exchange(_gameover, false))
        _timeManager->PauseGame(false);
    _dueResult.reset();
    _delayedEnd.Stop();

    // Where the engine opened the game, no move of the player's lies before its first.
    chessEngine.c0_take_back();
    const int playerMoves = IsCanMoveBack() ? 1 : 0;
    if (playerMoves > 0)
        chessEngine.c0_take_back();
    if (_matchManager) {
        _matchManager->SetFEN(CurrentFEN());
        _matchManager->TakeBackMove(playerMoves + 1);
    }
    _timeManager->TakeBackMove(playerMoves, 1);

    _isPositionJudged = false;
    _moveFrom.reset();
    _moveTo.reset();
    _drag1At.reset();
    ClearViewHint();
    RemovePieces();
    Position2Board();
    OnRollBackAction(true);
}
