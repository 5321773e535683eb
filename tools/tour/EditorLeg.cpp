/*
 * Sets up a position by hand in the editor, first one that is refused and then one that leads on
 * to the set-up screen.
 */
#include "Tour.h"
#include "support/EditorPlayer.h"

namespace {

void VisitEditor(Tour& tour)
{
    GameHarness& game = tour.Game;
    EditorPlayer editor(game);
    game.Start();
    editor.Open();
    tour.Shoot("start", 0);

    // Black has no king yet, so the first attempt to play ends in the "invalid" picture; the king
    // dragged to g8 below cures that.
    editor.Arrange("Kg1 Qd1 Pf2 Pg2 Nf3 rf8 pg7 ph7");
    game.Press(editor.PointOf("PaletteBishop"));
    game.Move(editor.PointOf("c5") + QPoint(8, 8));
    tour.Shoot("dragging");
    game.Release(editor.PointOf("c5"));

    game.Tap("BtnPlayCustomGame");
    tour.Shoot("invalid");
    game.Tap("BtnOk");

    editor.Drag("PaletteBlackKing", "g8");
    game.Tap("BtnPlayCustomGame");
    tour.Shoot("set-up");
    game.Tap("BtnSelectTypePreview");
    game.Tap("BtnSelectTypePreview");
    tour.Shoot("set-up-clock");
}

const Tour::Leg editor("editor", VisitEditor);

} // namespace
