#include "framework/base/DebugLogger.h"
#include "framework/constants/Helpers.h"
#include "gameplay/board/BasePiece.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/match/TimeManager.h"

using Rules::Square;

namespace {

/// The value of the countdown at which the piece on the target square is taken.
constexpr int CaptureFrame = 4;
constexpr float LiftStep = 0.06F;
constexpr float JumpStep = 0.2F;
/// What the frame time is divided by for the countdown of a movement.
constexpr double MoveSpan = 4;

/// A jump starts high, sinks slowly and drops at the end.
float JumpHeight(int countdown)
{
    constexpr int DropFrames = 5;
    return JumpStep * float(countdown >= DropFrames ? countdown + 3 : 2 * countdown - 2);
}

bool IsKind(GameTypeEnum piece, GameTypeEnum whiteKind)
{
    return Helpers::GetWhiteSpriteName(piece) == whiteKind;
}

} // namespace

void GameManager::DoPieceMovements()
{
    LiftSelectedPiece();
    if (chessEngine.c0_moves2do.empty()) {
        // Nothing is left to animate, whatever the rules object says: else the board would wait for ever.
        chessEngine.c0_moving = false;
        return;
    }
    if (_moveAnimator <= 0) {
        // The steps below count on the full countdown, which the game's fixed frame time gives.
        static_assert(GetTimeDelta(AnimationFrames, MoveSpan) == AnimationFrames);
        _moveAnimator = GetTimeDelta(AnimationFrames, MoveSpan);
        _drag1Animator = 0;
        return;
    }

    const std::optional<Movement> queued = FirstQueuedMovement();
    if (!queued) {
        ResetMovements();
        return;
    }
    const Movement& movement = *queued;
    const int countdown = _moveAnimator--;
    if (countdown == AnimationFrames)
        MathChangeSend(movement);

    const QString word = Helpers::GetPieceString(chessEngine, movement.Piece);
    const QVector3D from = PiecePosition(word, movement.Move.From);
    const float done = float(AnimationFrames + 1 - countdown) / AnimationFrames;
    QVector3D place = from + (PiecePosition(word, movement.Move.To) - from) * done;
    if (IsKind(movement.Piece, GameTypeEnum::WhiteKnight) || movement.Move.Suffix == Rules::CastlingMark)
        place += {0, JumpHeight(countdown), 0};

    BoardNode* piece = PieceOn(movement.Move.From);
    piece->SetPlace(place);
    piece->setZ(_moveAnimator > 0 ? 1 : 0);
    if (countdown == CaptureFrame)
        CaptureWith(movement);
    if (_moveAnimator == 0)
        FinishMovement(movement, piece);
}

void GameManager::LiftSelectedPiece()
{
    if (_drag1Animator <= 0)
        return;
    // The steps of the first half are undone by those of the second.
    const float rise = (float(_drag1Animator--) - (AnimationFrames + 1) / 2.0F) * LiftStep;
    if (BoardNode* piece = PieceOn(*_drag1At))
        piece->SetPlace(piece->Place() + QVector3D(0, rise, 0));
}

std::optional<GameManager::Movement> GameManager::FirstQueuedMovement() const
{
    const std::vector<std::string_view> queue = Rules::SplitMoveList(chessEngine.c0_moves2do);
    const auto move = queue.empty() ? std::nullopt : Rules::ListedMove::Parse(queue.front());
    if (!move)
        return std::nullopt;
    const std::string arrived = chessEngine.c0_D_what_at(c0_convE777(move->To));
    const char kind = Rules::IsPromotionPiece(move->Suffix) ? Rules::Pawn : arrived.size() == 2 ? arrived[1] : ' ';
    const GameTypeEnum piece = arrived.empty() ? GameTypeEnum::None : PieceLongType(kind, arrived.front());
    if (piece == GameTypeEnum::None || !PieceOn(move->From))
        return std::nullopt;
    return Movement{*move, piece};
}

void GameManager::ResetMovements()
{
    DebugLogger::LogError(QString::fromStdString("The board cannot follow the moves " + chessEngine.c0_moves2do));
    chessEngine.c0_moves2do.clear();
    chessEngine.c0_moving = false;
    _moveAnimator = 0;
    // The record's last position tells whose turn it is, so it must follow the rules also where the board could not.
    if (_matchManager)
        _matchManager->SetFEN(CurrentFEN());
    RemovePieces();
    Position2Board();
}

void GameManager::CaptureWith(const Movement& movement)
{
    const auto& [from, to, suffix] = movement.Move;
    BoardNode* captured = PieceOn(to);
    // A pawn that changed file onto an empty square took en passant. That pawn is captured like any other, not only
    // taken off the board: else the record and the rows of captured pieces would lose it.
    if (!captured && IsKind(movement.Piece, GameTypeEnum::WhitePawn) && from.File != to.File)
        captured = PieceOn({from.Rank, to.File});
    if (captured)
        BrokenPiece(captured);
}

void GameManager::BrokenPiece(BoardNode* captured)
{
    auto* piece = GetComponent<BasePiece>(captured);
    const GameTypeEnum type = piece->GetTypePiece();
    const GameTypeColor colour = piece->GetPieceColor();
    // While its effect plays it must not be taken for the piece that now has the square.
    captured->setObjectName(BoardNames::CapturedPiece);
    captured->SetMaterial({});
    DestroyObject(captured, false);

    if (_side == 0)
        return;
    const PlayerType capturer = colour == GetColorYouPiece() ? PlayerType::AiMove : PlayerType::PlayerMove;
    if (_matchManager && capturer == PlayerType::AiMove)
        _matchManager->SetAIBrokenPiece(_matchManager->CountMove(), type);
    else if (_matchManager)
        _matchManager->SetPlayerBrokenPiece(_matchManager->CountMove(), type);
    OnGameBrokenPiece(capturer, type);
}

void GameManager::DestroyObject(BoardNode* object, bool fast)
{
    auto* piece = GetComponent<BasePiece>(object);
    if (!piece || is3DType || fast)
        Destroy(object);
    else
        piece->DestroyBaseObject();
}

void GameManager::FinishMovement(const Movement& movement, BoardNode* piece)
{
    const Rules::ListedMove& move = movement.Move;
    piece->setObjectName(BoardNames::Piece(move.To));
    if (Rules::IsPromotionPiece(move.Suffix)) {
        Destroy(piece);
        CreatePiece(PieceLongType(move.Suffix, chessEngine.c0_D_what_at(c0_convE777(move.To)).front()), move.To);
    }
    _moveFrom = move.From;
    _moveTo = move.To;
    chessEngine.c0_moves2do.erase(0, move.Text().size());
    chessEngine.c0_moving = !chessEngine.c0_moves2do.empty();
}

void GameManager::FinishAllMovements()
{
    // A save in the middle of a move would lack its capture or its castling rook.
    while (_board && _matchManager && IsAnimating())
        DoPieceMovements();
}

void GameManager::MathChangeSend(const Movement& movement)
{
    // Known by the rook's mark, and recorded on its first frame. Told apart by the side that moved last and by the
    // text of the last movement, the engine's opening move played again after an undo would be taken for a castling's
    // rook, or for a movement that is recorded already.
    const bool castling = movement.Move.Suffix == Rules::CastlingMark;
    const PlayerType side = castling ? _lastMoveType : MoverOf(movement.Piece);
    const QString moved = QString::fromStdString(c0_convE777(movement.Move.From) + '-' + c0_convE777(movement.Move.To));
    _lastMoveType = side;
    if (_matchManager)
        _matchManager->SetMoved(moved, side, movement.Piece, CurrentFEN(), castling);

    const bool isPlayer = side == PlayerType::PlayerMove;
    // A movement recorded after the end, as when a flag fell as it began, must not start the stopped clock again.
    if (!castling && !_gameover) {
        if (isPlayer)
            _timeManager->SetMovePlayer();
        else
            _timeManager->SetMoveByAI();
        OnGameChangeState(side);
    }
    // A mate is won the moment it is played, though it is announced only as its movement ends: the win is kept now, so
    // that a kill meanwhile cannot leave the level started and its first attempt spent.
    const auto isMated = [this](const char* colour) {
        return chessEngine.c0_D_is_check_to_king(colour) && chessEngine.c0_D_is_mate_to_king(colour);
    };
    if (_matchManager && !_gameover && IsAIMove() && (isMated("w") || isMated("b")))
        _matchManager->KeepWin(_levelData, _pieceCount, _rewardType);
    DebugLogger::Log(QString("%1 move: %2").arg(isPlayer ? "PlayerMove" : "AiMove", moved));
}

PlayerType GameManager::MoverOf(GameTypeEnum piece) const
{
    // When the engine plays both colours, the two take turns in the record.
    const bool isPlayer =
        _side == 0 ? _lastMoveType == PlayerType::AiMove : Helpers::GetSpriteColor(piece) == GetColorYouPiece();
    return isPlayer ? PlayerType::PlayerMove : PlayerType::AiMove;
}
