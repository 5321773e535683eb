import QtQuick
import Tavrin.Screens

// "Check", "Checkmate" or "Stalemate" over the board: it springs out, stays and fades.
Item {
    id: announcement

    property alias key: word.key
    property color color
    property int size: Style.fontHuge
    property int stay: 1100

    anchors.centerIn: parent
    // The game screen shows it a hundred times as large.
    scale: 0.01

    Card {
        id: banner

        anchors.centerIn: parent
        width: word.width + 2 * Style.gapLarge
        height: announcement.size * 2
        radius: height / 2
        color: Style.faded(Style.sunken, 0.9)
        border { width: 2; color: announcement.color }

        TextLabel {
            id: word

            anchors.centerIn: parent
            width: Math.min(implicitWidth, 280)
            size: announcement.size
            bold: true
            maxLines: 1
            color: announcement.color
            horizontalAlignment: Text.AlignHCenter
        }
    }

    SequentialAnimation {
        running: true

        NumberAnimation { target: banner; property: "scale"; from: 0.4; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
        PauseAnimation { duration: announcement.stay }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: Style.normal }
    }
}
