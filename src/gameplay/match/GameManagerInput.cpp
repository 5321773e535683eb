#include "framework/base/DebugLogger.h"
#include "framework/popups/UIManager.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/IPromotionPopup.h"

using Rules::Square;

namespace {

constexpr std::array PromotionLetters{Rules::Queen, Rules::Rook, Rules::Bishop, Rules::Knight};
/// What the frame time is divided by for the countdown of a lift.
constexpr double LiftSpan = 3;

} // namespace

void GameManager::DragDetect(QPointF point)
{
    if (UIManager->IsOpenedPopups() || !IsPlayerToMove())
        return;
    const std::optional<Square> square = TappedSquare(point);
    if (!square)
        return;

    ClearViewHint();
    HideSelectionMarker();
    if (HoldsOwnPiece(*square)) {
        Select(*square);
    } else if (CanMoveSelectedTo(*square)) {
        const bool isPawn = chessEngine.c0_D_what_at(c0_convE777(*_drag1At)).back() == Rules::Pawn;
        if (isPawn && square->Rank == Rules::HomeRank(Rules::ColourOf(-_side)))
            StartRoutine(PlayPromotion(*_drag1At, *square));
        else
            PlayMove(*_drag1At, *square, Rules::Queen);
    }
}

std::optional<Square> GameManager::TappedSquare(QPointF point) const
{
    const BoardView::Ray ray = _board->RayThrough(point);
    std::optional<Square> square;
    if (const BoardNode* plane = _board->SquareUnder(ray))
        square = AsSeen(*BoardNames::SquareOf(plane->objectName()));
    if (square && (HoldsOwnPiece(*square) || CanMoveSelectedTo(*square)))
        return square;

    // In perspective a piece's head covers the square behind it. Where that square means nothing, the piece was meant.
    const BoardNode* piece = _board->PieceAlong(ray);
    return piece ? BoardNames::SquareOf(piece->objectName()) : square;
}

bool GameManager::HoldsOwnPiece(Square square) const
{
    return chessEngine.c0_D_what_at(c0_convE777(square)).starts_with(Rules::ColourOf(_side));
}

bool GameManager::CanMoveSelectedTo(Square square) const
{
    // The selection outlives a move, and one of the engine's pieces may stand on its square by now.
    return _drag1At && HoldsOwnPiece(*_drag1At) &&
           chessEngine.c0_D_can_be_moved(c0_convE777(*_drag1At), c0_convE777(square));
}

void GameManager::Select(Square square)
{
    if (_drag1Animator > 0)
        return;
    _drag1At = square;
    // The lift rises for half its countdown and sinks for the other half, which the game's fixed frame time gives.
    static_assert(GetTimeDelta(AnimationFrames, LiftSpan) == AnimationFrames);
    _drag1Animator = GetTimeDelta(AnimationFrames, LiftSpan);
    _dragParticleActive->SetPlace(PiecePosition(BoardNames::SelectionMarker, square));
    _dragParticleActive->setVisible(true);
    DebugLogger::Log(
        QString::fromStdString("possible movements = " + chessEngine.c0_get_next_moves(c0_convE777(square))));
    SetViewHint(square, false);
}

int GameManager::PromotePawn(GameRulesType type)
{
    const int place = static_cast<int>(type) - static_cast<int>(GameRulesType::Queen);
    return place >= 0 && place < std::ssize(PromotionLetters) ? place : -1;
}

Routine GameManager::PlayPromotion(Square from, Square to)
{
    const std::string position = chessEngine.c0_position;
    // Shared, as the popup may answer after this routine was stopped.
    const auto choice = std::make_shared<GameRulesType>(GameRulesType::Queen);
    if (auto* popup = UIManager->CreateNewUIElement<IPromotionPopup>(UiElementType::PopupPromotion))
        popup->Init(GetColorYouPiece(), {this, [choice](GameRulesType chosen) {
                                             // A piece that a pawn cannot become leaves the choice as it was.
                                             if (PromotePawn(chosen) >= 0)
                                                 *choice = chosen;
                                         }});
    co_await Until([this] { return !UIManager->IsOpenedPopups(); });

    // An undo that was asked for earlier may have come in between.
    if (IsPlayerToMove() && chessEngine.c0_position == position)
        PlayMove(from, to, PromotionLetters[PromotePawn(*choice)]);
}

void GameManager::PlayMove(Square from, Square to, char promotion)
{
    // A hint that is still on its way was asked for in the position before, and would show a move that no longer fits.
    DropHint();
    chessEngine.c0_become_from_engine = promotion;
    chessEngine.c0_move_to(c0_convE777(from), c0_convE777(to));
    chessEngine.c0_sidemoves = -chessEngine.c0_sidemoves;
    _isPositionJudged = false;
}
