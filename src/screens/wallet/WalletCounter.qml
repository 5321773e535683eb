import QtQuick
import Tavrin.Screens

// How much the player has of one currency. Where it is `interactive`, it is the way into the shop.
Button {
    id: counter

    property alias type: panel.type
    property bool interactive: true
    // What a flying reward aims at.
    readonly property alias target: symbol
    // A second, smaller line under the count.
    readonly property alias note: note

    implicitWidth: 96
    implicitHeight: Style.tapSize
    enabled: interactive

    UIUserPanel {
        id: panel

        countText: count
        pingPong: pulse
    }
    Card {
        anchors.fill: parent
        anchors.topMargin: Style.gapTiny
        anchors.bottomMargin: Style.gapTiny
        radius: height / 2
        color: Qt.lighter(Style.card, counter.pressed ? 1.4 : counter.hovered && counter.enabled ? 1.15 : 1)
    }
    Picture {
        id: symbol

        objectName: ["WalletEnergy", "WalletCoins", "WalletKeys"][panel.type]
        anchors { left: parent.left; leftMargin: Style.gapTiny; verticalCenter: parent.verticalCenter }
        width: 28
        height: width
        name: ["energy", "coin", "key"][panel.type]

        UIPingPong { id: pulse; scale: 0.3; duration: 0.15; delay: 0; loop: 1; runInAwake: false }
    }
    Column {
        anchors {
            left: symbol.right
            right: more.visible ? more.left : parent.right
            rightMargin: more.visible ? 0 : Style.gapSmall
            verticalCenter: parent.verticalCenter
        }
        spacing: -Style.gapTiny

        TextLabel {
            id: count

            objectName: "Count"
            width: parent.width
            bold: true
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: note

            width: parent.width
            visible: false
            size: Style.fontTiny - 1
            color: Style.textMuted
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Icon {
        id: more

        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        visible: counter.interactive
        name: "plus"
        size: 14
        tint: Style.green
    }
}
