import QtQuick
import Tavrin.Gameplay

// A board whose pieces are objects of their own. Give it a width, and call SetBoardFen on its `board`.
DiagramFrame {
    board.isCustomBoard: true
    board.squares: squares

    Item {
        id: squares

        anchors.fill: parent

        Repeater {
            model: 64

            DragDropContainer {
                id: square

                required property int index

                objectName: "abcdefgh"[index % 8] + (8 - Math.floor(index / 8))
                x: index % 8 * width
                y: Math.floor(index / 8) * height
                width: squares.width / 8
                height: width

                Rectangle {
                    anchors.fill: parent
                    visible: square.aimedAt
                    color: Style.faded(Style.accent, 0.6)
                }
            }
        }
    }
}
