/*
 * Opens the editor and sets up a position with taps and drags, as a player would.
 */
#include "support/EditorPlayer.h"

void EditorPlayer::Open()
{
    _game.Tap("BtnCustom");
    _game.Wait(0.1);
    if (!_game.IsShown("Editor"))
        _game.Tap("TabCreate");
    _game.Wait(0.5);
}

void EditorPlayer::Arrange(const QString& pieces)
{
    // Kings are left out because each colour has its own in the palette: "Ke1" drags
    // PaletteWhiteKing to e1, while "Qd1" drags PaletteQueen once white is chosen.
    const QHash<QChar, QString> kinds{{'p', "Pawn"}, {'n', "Knight"}, {'b', "Bishop"}, {'r', "Rook"}, {'q', "Queen"}};

    _game.Tap("BtnClearPieces");
    for (const QString& piece : pieces.split(' ', Qt::SkipEmptyParts)) {
        const QString colour = piece[0].isUpper() ? "White" : "Black";
        // Find is used because the button may be absent, where Get would throw.
        if (QQuickItem* recolour = _game.Find("Btn" + colour + "Pieces"))
            _game.Tap(*recolour);
        Drag("Palette" + kinds.value(piece[0].toLower(), colour + "King"), piece.mid(1));
    }
}
