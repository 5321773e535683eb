import QtQuick
import Tavrin.Framework

// How much the player has of the currency that a popup asks for.
Rectangle {
    property alias picture: currency.name
    readonly property alias label: count

    anchors.horizontalCenter: parent?.horizontalCenter
    width: line.width + 2 * Style.gap
    height: 32
    radius: height / 2
    color: Style.sunken

    Row {
        id: line

        anchors.centerIn: parent
        spacing: Style.gapSmall

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            key: "shop_balance"
            size: Style.fontSmall
            maxLines: 1
            color: Style.textMuted
        }
        Picture {
            id: currency

            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: width
            name: "coin"
        }
        TextLabel {
            id: count

            objectName: "Balance"
            anchors.verticalCenter: parent.verticalCenter
            maxLines: 1
            bold: true
        }
    }
}
