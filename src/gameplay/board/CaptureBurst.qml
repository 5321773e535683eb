import QtQuick
import Tavrin.Gameplay

// A captured piece shrinks away inside a ring of sparks.
Item {
    id: burst

    property url piece
    property real progress

    NumberAnimation on progress { from: 0; to: 1; duration: 550; easing.type: Easing.OutCubic }

    Picture {
        anchors.fill: parent
        source: burst.piece
        detail: 2
        scale: 1 - 0.7 * burst.progress
        rotation: 40 * burst.progress
        opacity: 1 - burst.progress
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border { color: Style.ivory; width: burst.width / 14 }
        scale: 0.6 + 0.9 * burst.progress
        opacity: 1 - burst.progress
    }

    Repeater {
        model: 10

        Item {
            required property int index

            anchors.centerIn: parent
            rotation: index * 36 + 12

            Picture {
                x: burst.width * (0.2 + (index % 2 ? 0.55 : 0.8) * burst.progress) - width / 2
                y: -height / 2
                width: burst.width * 0.36
                height: width
                name: "spark"
                tint: index % 2 ? Style.gold : Style.accent
                scale: 1 - Math.pow(burst.progress, 4)
            }
        }
    }
}
