import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// An on/off switch. Its owner drives it through `switcher`.
Button {
    id: control

    readonly property alias switcher: logic
    // What takes the taps, when that is more than the switch itself.
    property alias collision: logic.collision

    implicitWidth: 50
    implicitHeight: Style.tapSize

    UISwitcher {
        id: logic

        pointer: pivot
        background: track
        collision: control
        distance: (track.width - track.height) / 2
        // This is a property, though its name looks like a handler.
        onColor: Style.green // qmllint disable signal
        offColor: Style.sunken
    }
    Rectangle {
        id: track

        anchors.centerIn: parent
        width: 50
        height: 28
        radius: height / 2
        color: Style.sunken
    }
    Item {
        id: travel

        anchors.centerIn: parent
        // On is towards the end of the line, which is on the left where the layout runs from the right.
        transform: Scale { xScale: travel.LayoutMirroring.enabled ? -1 : 1 }

        Item {
            id: pivot

            x: -logic.distance

            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: width
                radius: width / 2
                scale: logic.collision.pressed ? 0.85 : 1
                color: Style.ivory
            }
        }
    }
}
