import QtQuick
import Tavrin.Gameplay

// A piece theme in a list. Give it a width.
ThemeTile {
    id: card

    objectName: "PieceThemeCard"

    ThemeItemPieces {
        texBoard: card.board
        select: card.mark
        button: card
        objLock: card.lock
        nameThemes: card.caption
        blur: cover
        textures: [sampler.king, sampler.queen, sampler.rook, sampler.bishop, sampler.knight, sampler.pawn]
    }
    // The squares would fight with pieces that are larger than they are.
    Rectangle {
        anchors.fill: card.board
        color: Style.faded(Style.shade, 0.6)
    }
    PieceSampler {
        id: sampler

        anchors.centerIn: card.board
        width: card.board.width - Style.gapTiny
    }
    Rectangle {
        id: cover

        anchors.fill: card.board
        visible: false
        color: Style.faded(Style.card, 0.7)
    }
}
