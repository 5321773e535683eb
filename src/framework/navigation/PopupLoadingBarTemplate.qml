import QtQuick
import Tavrin.Framework

Item {
    anchors.fill: parent
    z: 90

    PopupLoadingBar {
        progressBar: percent
    }
    InputBlocker {
        Rectangle {
            anchors.fill: parent
            color: Style.ground
        }
    }
    Spinner {
        id: ring

        anchors.centerIn: parent
        size: 88
        running: true
    }
    Icon {
        anchors.centerIn: ring
        name: "pawn"
        size: Style.iconLarge
    }
    TextLabel {
        id: percent

        objectName: "LoadingProgress"
        anchors.horizontalCenter: ring.horizontalCenter
        anchors.top: ring.bottom
        anchors.topMargin: Style.margin
        size: Style.fontHeading
        bold: true
        color: Style.textMuted
    }
}
