import QtQuick
import Tavrin.Gameplay

// A picture of a position, light enough for every card of a list. Give it a width, and call Init on its `board`.
DiagramFrame {
    board.pieceSprites: pieces
    board.marks: marks

    Item {
        id: marks

        anchors.fill: parent
    }
    PieceCanvas {
        id: pieces

        anchors.fill: parent
        // The engine turns the size into whole pixels.
        textureSize: Qt.size(Math.round(width * Viewport.scale), Math.round(height * Viewport.scale)) // qmllint disable type
    }
}
