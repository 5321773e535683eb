#pragma once

#include "support/GameHarness.h"

/// Sets up positions in the editor with real drags. Places are squares ("e2") or the palette's ("PaletteQueen").
class EditorPlayer
{
public:
    explicit EditorPlayer(GameHarness& game) : _game(game) {}

    /// Goes to the editor from the menu.
    void Open();
    QPoint PointOf(const QString& place) const { return GameHarness::CentreOf(_game.Get("Editor/" + place)); }
    void Drag(const QString& from, const QString& to) { _game.Drag(PointOf(from), PointOf(to)); }
    /// Clears the board and drags these pieces onto it, as in "Ke1 Qd1 ke8": capitals are white.
    void Arrange(const QString& pieces);

private:
    GameHarness& _game;
};
