import QtQuick
import Tavrin.Gameplay

// The flat top of the board: its frame, the coordinates and the picture of the squares. What is declared inside it
// lies on the squares.
Rectangle {
    id: surface

    default property alias onSquares: squares.data
    property bool turned
    // The frame's width, in squares.
    property real frame
    readonly property real square: width / (8 + 2 * frame)
    readonly property real rim: frame * square
    readonly property rect squaresArea: Qt.rect(rim, rim, 8 * square, 8 * square)

    color: theme.frameColor

    data: [
        LoadGameBoard {
            id: theme

            spriteRenderer: squares
        },
        Rectangle {
            anchors.fill: parent
            radius: surface.radius
            border.color: Style.faded(Style.ivory, 0.14)
            gradient: Gradient {
                GradientStop { position: 0; color: Style.faded(Style.ivory, 0.08) }
                GradientStop { position: 1; color: Style.faded(Style.shade, 0.12) }
            }
        },
        Rectangle {
            anchors { fill: squares; margins: -surface.square / 40 }
            color: Style.faded(Style.shade, 0.5)
        },
        Picture {
            id: squares

            anchors { fill: parent; margins: surface.rim }
        },
        BoardCoordinates {
            anchors.fill: parent
            rim: surface.rim
            turned: surface.turned
        }
    ]
}
