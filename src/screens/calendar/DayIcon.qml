import QtQuick
import Tavrin.Framework
import Tavrin.Screens

// A leaf of a tear-off calendar with today's number.
Rectangle {
    id: leaf

    implicitWidth: 38
    implicitHeight: width * 1.1
    radius: width / 5
    color: Style.accent

    UIDayIcon {
        dayLabel: day
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height / 4
        radius: leaf.radius / 1.5
        color: Style.ivory

        TextLabel {
            id: day

            anchors.fill: parent
            size: leaf.width / 2
            maxLines: 1
            bold: true
            color: Style.textOnBright
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
