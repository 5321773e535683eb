import QtQuick
import Tavrin.Screens

// The reward bar of a level. It is empty until its `rewards` are given a level, and only a preview unless it `pays`.
Column {
    id: bar

    property alias pays: logic.isNeedFlyAnimation
    readonly property alias rewards: logic

    objectName: "RewardBar"

    UIRewardProgress {
        id: logic

        progress: fill
        progressPanel: panel
        noRewardTxt: note
        rewardTitle: score
    }

    Item {
        id: panel

        width: bar.width
        height: energy.height
        visible: false

        // Where a reward lies that the bar reaches at this share of its length, from its start.
        function along(share: real, slot: Item): real {
            const fromLeft = panel.LayoutMirroring.enabled ? 1 - share : share
            return fill.x + fill.width * fromLeft - slot.width / 2
        }

        Picture {
            id: medal

            anchors { left: parent.left; leftMargin: Style.gapTiny }
            width: Style.tapSize
            height: width
            visible: score.text !== ""
            name: "score"

            TextLabel {
                id: score

                objectName: "RewardScore"
                x: -Style.gapTiny
                y: parent.height
                width: parent.width - 2 * x
                height: 22
                bold: true
                maxLines: 1
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ProgressBar {
            id: fill

            objectName: "RewardFill"
            readonly property real start: medal.visible ? 2 * Style.gapTiny + medal.width : 0

            anchors { left: parent.left; leftMargin: start }
            y: (energy.width - height) / 2
            width: panel.width - start - energy.width / 2 - Style.gapSmall
            color: Style.gold
        }
        RewardSlot { id: energy; objectName: "SlotEnergy"; x: panel.along(0.2, energy); picture: "energy" }
        RewardSlot { id: keySlot; objectName: "SlotKey"; x: panel.along(0.5, keySlot); picture: "key" }
        RewardSlot { id: coinSlot; objectName: "SlotCoins"; x: panel.along(1, coinSlot); picture: "coin" }
    }
    TextLabel {
        id: note

        objectName: "NoReward"
        width: bar.width
        visible: false
        size: Style.fontSmall
        maxLines: 2
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
