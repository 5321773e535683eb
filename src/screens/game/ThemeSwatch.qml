import QtQuick
import Tavrin.Screens

// A theme in the small lists of the match's information popup. What is declared in it lies on the board's corner.
CardButton {
    id: swatch

    readonly property alias board: board
    readonly property alias mark: mark
    readonly property alias lock: lock
    readonly property alias name: name
    default property alias onBoard: corner.data
    // How many squares of the board show across.
    property real squares: 4

    objectName: "Theme" + name.text
    width: ((parent?.width ?? 0) - 3 * Style.gapSmall) / 4
    height: 62
    color: Style.raised
    radius: Style.radiusSmall
    selected: mark.visible

    data: [
        Item {
            id: corner

            x: 5
            y: 5
            width: swatch.width - 2 * x
            height: width / 2
            clip: true

            Picture { id: board; width: corner.width * 8 / swatch.squares; height: width }
        },
        TextLabel {
            id: name

            anchors { left: corner.left; right: corner.right; top: corner.bottom; bottom: parent.bottom }
            size: Style.fontTiny
            maxLines: 1
            color: swatch.selected ? Style.accent : Style.text
            horizontalAlignment: Text.AlignHCenter
        },
        Item { id: mark; objectName: "Selected"; visible: false },
        Rectangle {
            id: lock

            objectName: "Lock"
            anchors { right: parent.right; top: parent.top; margins: 1 }
            width: 20
            height: width
            radius: Style.radiusSmall
            color: Style.raised

            Icon { anchors.centerIn: parent; name: "lock"; size: 14; tint: Style.gold }
        }
    ]
}
