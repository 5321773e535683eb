import QtQuick
import Tavrin.Gameplay

// The files along the foot of a board's frame, and the ranks along its left.
Item {
    id: surface

    // The frame's width.
    property real rim
    property bool turned
    readonly property real square: (width - 2 * rim) / 8

    Repeater {
        model: 16

        Text {
            required property int index
            readonly property bool isFile: index < 8
            readonly property int line: index % 8
            readonly property real along: surface.rim + line * surface.square

            x: isFile ? along : 0
            y: isFile ? surface.height - surface.rim : along
            width: isFile ? surface.square : surface.rim
            height: isFile ? surface.rim * 0.94 : surface.square
            text: (isFile ? "abcdefgh" : "87654321")[surface.turned ? 7 - line : line]
            color: Style.faded(Style.ivory, 0.9)
            font.family: Style.fontFamily
            font.weight: Font.DemiBold
            // A narrow frame would make them too small to read: they may then reach a little over its edge.
            font.pixelSize: Math.max(Style.fontSmall, surface.rim * 0.74)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
