import QtQuick
import Tavrin.Screens

// One side of a match: its avatar, name, captures and clock. The game screen holds its parts.
Item {
    id: side

    property alias avatar: face.name
    property alias capturesName: captures.objectName
    property alias capturesViewName: capturesView.objectName
    /// The colour that the ring takes while this side may act.
    property color selectColor: Style.accent
    readonly property alias nameLabel: name
    readonly property alias scoreLabel: score
    readonly property alias limitLabel: limit
    readonly property alias avatarPicture: face
    readonly property alias circle: ring
    readonly property alias warning: warning
    readonly property bool toMove: Qt.colorEqual(ring.tint, selectColor)
    readonly property bool lowOnTime: warning.running

    height: 46

    Rectangle {
        id: ring

        // White, or the select colour for the side that may act.
        property color tint: "white"

        anchors.left: parent.left
        width: side.height
        height: width
        radius: width / 2
        color: "transparent"
        border { width: side.toMove ? 3 : 1; color: side.toMove ? ring.tint : Style.line }

        Picture { id: face; anchors { fill: parent; margins: 4 } }
    }

    Item {
        anchors { left: ring.right; right: chip.visible ? chip.left : parent.right; leftMargin: Style.gapSmall; rightMargin: Style.gapSmall }
        // The name makes room when the first capture arrives.
        y: captures.children.length > 0 ? 0 : (side.height - name.height) / 2
        height: side.height

        Behavior on y { NumberAnimation { duration: Style.normal } }

        TextLabel {
            id: name

            objectName: "Name"
            anchors.left: parent.left
            width: Math.min(implicitWidth, parent.width * (score.text ? 0.55 : 1))
            height: 24
            bold: true
            maxLines: 1
        }

        TextLabel {
            id: score

            objectName: "Score"
            anchors { left: name.right; right: parent.right; leftMargin: Style.gapSmall }
            y: 1
            height: 24
            size: Style.fontTiny
            color: Style.gold
            maxLines: 1
        }

        Flickable {
            id: capturesView

            anchors.left: parent.left
            y: 25
            width: parent.width
            height: Style.iconSmall
            contentWidth: captures.width
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row { id: captures; spacing: -6 }
        }
    }

    Card {
        id: chip

        property real alarm

        // A game without a clock or a move budget has nothing to put in it.
        visible: limit.text !== ""
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.min(Math.max(limit.implicitWidth + 2 * Style.gap, 104), side.width * 0.42)
        height: 36
        radius: Style.radiusSmall
        color: side.lowOnTime ? Qt.tint(Style.red, Style.faded(Style.shade, alarm)) : side.toMove ? Style.ivory : Style.card

        // The clock's warning, which the game screen plays.
        SequentialAnimation on alarm {
            id: warning

            running: false
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 0.45; duration: Style.slow }
            NumberAnimation { to: 0; duration: Style.slow }
        }

        TextLabel {
            id: limit

            objectName: "Limit"
            anchors { fill: parent; leftMargin: Style.gapSmall; rightMargin: Style.gapSmall }
            bold: true
            maxLines: 1
            color: side.toMove && !side.lowOnTime ? Style.textOnBright : Style.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
