import QtQuick
import Tavrin.Framework

OverlayList {
    objectName: "LeaderboardScreen"

    row: Card {
        id: card

        required property int index
        required property var modelData
        readonly property bool hasMedal: index < 3

        objectName: "Player"
        width: parent?.width ?? 0
        height: 64
        border.width: modelData.isLocal ? 2 : 1
        border.color: modelData.isLocal ? Style.accent : Style.raised

        Rectangle {
            id: medal

            anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
            width: 30
            height: width
            radius: width / 2
            color: [Style.gold, Style.textMuted, Style.wood][card.index] ?? Style.sunken

            TextLabel {
                anchors.fill: parent
                text: card.index + 1
                maxLines: 1
                bold: true
                color: card.hasMedal ? Style.textOnBright : Style.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Picture {
            id: avatar

            anchors.left: medal.right
            anchors.leftMargin: Style.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Style.tapSize
            height: width
            source: card.modelData.avatar
        }
        TextLabel {
            objectName: "Name"
            anchors.left: avatar.right
            anchors.right: score.left
            anchors.margins: Style.gap
            height: parent.height
            text: card.modelData.name
            bold: true
        }
        TextLabel {
            id: score

            objectName: "Score"
            anchors.right: star.left
            anchors.rightMargin: Style.gapTiny
            anchors.verticalCenter: parent.verticalCenter
            text: card.modelData.score
            size: Style.fontHeading
            maxLines: 1
            bold: true
            color: Style.gold
        }
        Picture {
            id: star

            anchors.right: parent.right
            anchors.rightMargin: Style.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Style.icon
            height: width
            name: "score"
        }
    }
}
