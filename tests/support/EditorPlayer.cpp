#include "support/EditorPlayer.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

void EditorPlayer::Open()
{
    Templates::Instance().Instantiate("UIBaseLevelCustom", Stage::Instance().UiRoot());
    _game.Wait(0.5);
}

void EditorPlayer::Arrange(const QString& pieces)
{
    const QHash<QChar, QString> kinds{{'p', "Pawn"}, {'n', "Knight"}, {'b', "Bishop"}, {'r', "Rook"}, {'q', "Queen"}};

    _game.Tap("BtnClearPieces");
    for (const QString& piece : pieces.split(' ', Qt::SkipEmptyParts)) {
        const QString colour = piece[0].isUpper() ? "White" : "Black";
        if (QQuickItem* recolour = _game.Find("Btn" + colour + "Pieces"))
            _game.Tap(*recolour);
        Drag("Palette" + kinds.value(piece[0].toLower(), colour + "King"), piece.mid(1));
    }
}
