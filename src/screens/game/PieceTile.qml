import QtQuick
import Tavrin.Screens

// A piece on a light tile, on which both colours show.
Rectangle {
    property real size: Style.icon
    readonly property alias picture: picture

    width: size
    height: size
    radius: size / 4
    color: Qt.lighter(Style.wood, 1.2)

    Picture {
        id: picture

        anchors.fill: parent
    }
}
