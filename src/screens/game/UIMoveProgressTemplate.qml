import QtQuick
import Tavrin.Screens

// One movement in the live move list.
Row {
    // A movement that an edge of the list would cut is left out, and comes back whole as the list scrolls.
    readonly property bool whole: x >= (parent?.shownFrom ?? x) - 0.5
                                  && x + width <= (parent?.shownTo ?? x + width) + 0.5

    height: parent?.height ?? 0
    opacity: whole ? 1 : 0
    spacing: Style.gapTiny

    UIMessageGame { labelIndex: number; labelMove: move; spritePiece: piece.picture }

    TextLabel { id: number; objectName: "Number"; height: parent.height; visible: text !== ""; size: Style.fontSmall; color: Style.textMuted; maxLines: 1 }

    PieceTile {
        id: piece

        objectName: "Piece"
        anchors.verticalCenter: parent.verticalCenter
        size: 20
    }

    TextLabel { id: move; objectName: "Move"; height: parent.height; size: Style.fontSmall; bold: true; maxLines: 1 }
}
