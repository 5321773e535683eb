import QtQuick
import Tavrin.Framework
import Tavrin.Screens

// There are 42 of these, so its figures are bare Text items. Its face leaves a gap that still takes taps.
Button {
    id: cell

    readonly property alias day: logic.day
    readonly property alias selected: logic.selected
    readonly property alias complete: logic.complete

    enabled: day > 0

    component Figure: Text {
        anchors.horizontalCenter: parent.horizontalCenter
        font.family: Style.fontFamily
        font.bold: true
        font.hintingPreference: Font.PreferNoHinting
    }

    UIDayCalendar {
        id: logic

        button: cell
    }
    Rectangle {
        readonly property color tone: logic.complete ? Qt.darker(Style.green, 2.2) : logic.selected ? Style.accent : logic.playable ? Style.raised : Style.sunken
        readonly property bool bright: logic.selected && !logic.complete

        anchors.fill: parent
        anchors.margins: 1.5
        visible: cell.enabled
        radius: Style.radiusSmall
        color: Qt.lighter(tone, cell.pressed ? 1.35 : 1)
        border.width: logic.today || logic.selected ? 2 : 0
        border.color: logic.today ? Style.ivory : Style.accent

        Figure {
            id: number

            y: 1
            text: logic.day
            font.pixelSize: Style.fontSmall
            color: parent.bright ? Style.textOnBright : logic.playable || logic.complete ? Style.text : Style.textDisabled
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: number.height + (parent.height - number.height - height - (count.visible ? count.height : 2)) / 2
            width: Math.min(20, cell.height - 34)
            height: width
            source: logic.complete ? Style.iconUrl("check") : logic.rewardPicture
            tint: logic.complete ? Style.green : "transparent"
            opacity: logic.playable || logic.complete ? 1 : 0.3
        }
        Figure {
            id: count

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            visible: logic.playable
            text: logic.rewardText
            font.pixelSize: Style.fontTiny - 1
            color: parent.bright ? Style.textOnBright : Style.gold
        }
    }
}
