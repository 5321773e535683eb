import QtQuick
import Tavrin.Gameplay

// The frame and the squares of a flat board. What is declared in it lies on the squares.
Rectangle {
    id: frame

    readonly property alias board: logic
    property bool coordinates: false
    property real rim: coordinates ? Math.max(12, Math.round(width / 24)) : Math.max(2, Math.round(width / 70))
    default property alias onSquares: squares.data

    implicitHeight: width
    radius: Math.min(rim * 1.5, Style.radiusSmall)
    // A board reads the same in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    color: logic.frameColor

    UIBoard {
        id: logic

        board: squares
    }
    Loader {
        anchors.fill: parent
        active: frame.coordinates
        sourceComponent: BoardCoordinates { rim: frame.rim; turned: logic.turned }
    }
    Picture {
        id: squares

        x: frame.rim
        y: frame.rim
        width: frame.width - 2 * frame.rim
        height: width
    }
}
