import QtQuick
import Tavrin.Framework

OverlayList {
    objectName: "AchievementsScreen"

    row: Card {
        id: card

        required property var modelData
        readonly property bool unlocked: modelData.made === modelData.steps
        readonly property bool counting: !unlocked && modelData.steps > 1

        objectName: "Achievement"
        width: parent?.width ?? 0
        height: Math.max(badge.height, texts.height) + 2 * Style.gap

        Rectangle {
            id: badge

            anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
            width: 48
            height: width
            radius: width / 2
            color: card.unlocked ? Style.gold : Style.sunken

            Icon {
                anchors.centerIn: parent
                name: card.modelData.icon
                size: 28
                tint: card.unlocked ? Style.textOnBright : Style.textDisabled
            }
        }
        Column {
            id: texts

            anchors.left: badge.right
            anchors.right: status.left
            anchors.margins: Style.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            TextLabel {
                width: parent.width
                text: card.modelData.title
                bold: true
            }
            TextLabel {
                width: parent.width
                text: card.modelData.description
                size: Style.fontSmall
                color: Style.textMuted
            }
            ProgressBar {
                width: parent.width
                height: 6
                visible: card.counting
                value: card.modelData.made / card.modelData.steps
            }
        }
        Item {
            id: status

            anchors.right: parent.right
            anchors.rightMargin: Style.gap
            width: 48
            height: parent.height

            Icon {
                anchors.centerIn: parent
                visible: !card.counting
                name: card.unlocked ? "check" : "lock"
                tint: card.unlocked ? Style.green : Style.textDisabled
            }
            TextLabel {
                objectName: "Steps"
                anchors.fill: parent
                visible: card.counting
                text: card.modelData.made + "/" + card.modelData.steps
                size: Style.fontSmall
                maxLines: 1
                color: Style.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
