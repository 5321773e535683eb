/*
 * Marks the board's square planes with move hints, the last move, check and the engine's help, and
 * shows a spinner while the engine thinks. PlaneOf turns a square of the rules into its plane on
 * screen, and the marking methods paint through it. Only SetViewHint clears the board itself, so a
 * caller that wants several marks together calls it, or ClearViewHint, before the others.
 */
#include "framework/navigation/NavigationService.h"
#include "framework/settings/AppSettings.h"
#include "framework/widgets/ImageWaiter.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/match/GameManager.h"

using Rules::Square;
using View = BasePlane::TypeViewPlane;

namespace {

constexpr QColor CheckColor(255, 0, 0);
/// The engine may think this long before the spinner shows.
constexpr double SpinnerDelay = 2;

} // namespace

BasePlane* GameManager::PlaneOf(Square square) const
{
    return hint.at(BoardNames::Plane(AsSeen(square)));
}

void GameManager::SetIsHintActive(bool isActive)
{
    _isHintActive = isActive;
    OnGameHintChange(isActive);
}

void GameManager::ClearViewHint()
{
    SetIsHintActive(false);
    for (const auto& [name, plane] : hint) {
        if (plane)
            plane->ClearView();
    }
}

void GameManager::SetViewHint(Square square, bool engineStep)
{
    // The rules scene shows moves whatever the setting says. With hints off this leaves before the
    // clearing, so marks already on the board stay.
    if (!AppSettings::IsShowHint() && NavigationService->CurrentSceneType() != SceneType::Rules)
        return;
    ClearViewHint();
    const QString moves = QString::fromStdString(chessEngine.c0_get_next_moves(c0_convE777(square)));
    for (const QString& move : moves.split(',', Qt::SkipEmptyParts)) {
        // An entry such as e2e4 holds the start and then the target, so dropping two characters
        // leaves e4.
        const std::string target = move.mid(2).toStdString();
        // The target of an en passant capture is empty, so it gets the plain hint.
        const View view = chessEngine.c0_D_what_at(target).empty() ? View::Hint : View::HintPiece;
        PlaneOf(*Rules::c0_convH888(target))->SetView(view, engineStep);
    }
}

void GameManager::SetViewMove(Square from, Square to)
{
    if (!AppSettings::IsShowMove())
        return;
    for (const Square square : {from, to})
        PlaneOf(square)->SetView(View::Select, false);
}

void GameManager::SetViewCheck(char colour)
{
    for (const auto& [piece, square] : Rules::ReadEntries(chessEngine.c0_position)) {
        if (piece == Rules::Piece{colour, Rules::King})
            PlaneOf(square)->SetView(View::Check, CheckColor);
    }
}

void GameManager::SetViewHelp(const Rules::ListedMove& move)
{
    SetIsHintActive(true);
    for (const Square square : {move.From, move.To})
        PlaneOf(square)->SetView(View::Help, false);
}

void GameManager::SetViewThinking(bool enable, bool fast)
{
    if (!_imageWaiter)
        return;
    if (!enable) {
        // A countdown still running must end too, or the spinner would appear after the answer had
        // come.
        _corutineWaiter.Stop();
        _imageWaiter->Hide();
    } else if (fast) {
        _imageWaiter->Show();
    } else if (!_corutineWaiter.IsRunning()) {
        _corutineWaiter = Invoke(SpinnerDelay, [this] { SetViewThinking(true, true); });
    }
}

void GameManager::HideSelectionMarker()
{
    _dragParticleActive->setVisible(false);
}
