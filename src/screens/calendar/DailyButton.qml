import QtQuick
import Tavrin.Framework
import Tavrin.Screens

// The menu's card of today's puzzle. Give it a width.
CardButton {
    id: card

    readonly property alias daily: logic

    objectName: "BtnDailyPuzzle"
    implicitHeight: 52

    UIDailyBtn {
        id: logic

        button: card
        progressLabel: percent
        progressTexture: bar
        rewardIcon: reward
        rewardCountLabel: count
        effectParticle: sparkles
    }
    DayIcon {
        id: leaf

        anchors { left: parent.left; leftMargin: Style.gapSmall + 2; verticalCenter: parent.verticalCenter }
        width: 32
    }
    Sparkles {
        id: sparkles

        anchors.centerIn: leaf
        reach: 32
    }
    Column {
        anchors.left: leaf.right
        anchors.right: parent.right
        anchors.margins: Style.gapSmall + 2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            key: "daily_puzzle_title"
            size: Style.fontSmall
            maxLines: 1
            bold: true
        }
        Item {
            width: parent.width
            height: Style.iconSmall

            Row {
                id: status

                // Anchored, so that it goes to the right with the bar in a right-to-left language.
                anchors.left: parent.left
                height: parent.height
                spacing: Style.gapTiny

                Icon {
                    visible: percent.visible
                    name: "check"
                    size: Style.iconSmall
                    tint: Style.green
                }
                TextLabel {
                    id: percent

                    objectName: "Percent"
                    height: parent.height
                    size: Style.fontSmall
                    maxLines: 1
                    color: Style.textMuted
                }
                Picture {
                    id: reward

                    width: Style.iconSmall
                    height: width
                }
                TextLabel {
                    id: count

                    objectName: "Reward"
                    height: parent.height
                    size: Style.fontSmall
                    maxLines: 1
                    bold: true
                    color: Style.gold
                }
            }
            ProgressBar {
                id: bar

                objectName: "DailyProgress"
                anchors.left: status.right
                anchors.right: parent.right
                anchors.leftMargin: Style.gapTiny
                anchors.verticalCenter: parent.verticalCenter
                height: 6
            }
        }
    }
}
