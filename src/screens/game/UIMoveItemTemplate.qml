import QtQuick
import Tavrin.Screens

// One cell of the move history, which has a column for each side.
Item {
    objectName: "MoveItem"
    width: (parent?.width ?? 0) / 2
    height: 32

    UIMoveItem { lblCount: count; lblMove: move; imagePiece1: mover.picture; objPiece2: capture; imagePiece2: capture.picture; back: back; content: line }

    Rectangle { id: back; objectName: "Back"; anchors.fill: parent; color: Style.faded(Style.ivory, 0.05) }

    Row {
        id: line

        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.gapSmall

        TextLabel { id: count; objectName: "Count"; width: 26; height: Style.icon; size: Style.fontSmall; color: Style.textMuted; maxLines: 1; horizontalAlignment: Text.AlignRight }
        PieceTile { id: mover; objectName: "Mover" }
        TextLabel { id: move; objectName: "Move"; width: 46; height: Style.icon; size: Style.fontSmall; bold: true; maxLines: 1 }
        PieceTile { id: capture; objectName: "Captured"; color: Style.red }
    }
}
