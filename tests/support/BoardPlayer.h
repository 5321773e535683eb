#pragma once

#include "gameplay/board/BasePlane.h"
#include "support/GameHarness.h"

class BoardView;
class GameManager;

/// Plays on the board of the running match with real taps, and reads what it shows, in either view and for either
/// colour. Squares have the names of the rules: "e2".
class BoardPlayer
{
public:
    /// "wK" or "bp", by square.
    using Position = std::map<std::string, std::string>;

    explicit BoardPlayer(GameHarness& game) : _game(game) {}

    /// Where the middle of a square is in the window.
    QPoint PointOf(const std::string& square) const;
    void TapSquare(const std::string& square) { _game.TapAt(PointOf(square)); }
    /// Taps the two squares of "e2e4" and waits until the piece has landed, or a popup asks about it.
    void Move(const std::string& move);
    /// Waits until the player may move or the match is over, with every piece at rest.
    void WaitForTurn();

    /// Judged by each piece's picture and by where it stands. Throws when one is not in the middle of a square.
    Position PiecesOnScreen() const;
    static Position PiecesOf(const QString& fen);
    /// The squares that show this mark, in alphabetical order: "e3 e4".
    std::string Marked(BasePlane::TypeViewPlane mark) const;

    /// Throws when no match is running.
    static GameManager& Match();
    static BoardView& View();

private:
    GameHarness& _game;
};
