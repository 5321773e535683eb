import QtQuick
import Tavrin.Gameplay

// A piece that can be dragged. It fills its square, or its place in the palette.
DragDropItem {
    id: piece

    width: place?.width ?? 0
    height: place?.height ?? 0
    cloneTemplate: "CustomPiece"

    UIDragItem {
        pieceSprites: inPalette
        hideTexture: tile
        pieceBoardSprites: onBoard
    }
    UILongClickButton {
        area: piece
    }
    Rectangle {
        id: tile

        anchors.fill: parent
        visible: false
        radius: Style.radiusSmall
        color: Qt.lighter(Style.wood, piece.pressed ? 1.3 : piece.hovered ? 1.15 : 1)

        Picture {
            id: inPalette

            anchors.fill: parent
            anchors.margins: 2
        }
    }
    Picture {
        id: onBoard

        anchors.fill: parent
        detail: 2
    }
}
