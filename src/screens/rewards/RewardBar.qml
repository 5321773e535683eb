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
        // The rewards are laid along the bar by hand, from the first attempt's on the left.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Picture {
            id: medal

            x: Style.gapTiny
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
            x: medal.visible ? medal.x + medal.width + Style.gapTiny : 0
            y: (energy.width - height) / 2
            width: panel.width - x - energy.width / 2 - Style.gapSmall
            color: Style.gold
        }
        RewardSlot { id: energy; objectName: "SlotEnergy"; x: fill.x + fill.width * 0.2 - width / 2; picture: "energy" }
        RewardSlot { objectName: "SlotKey"; x: fill.x + fill.width * 0.5 - width / 2; picture: "key" }
        RewardSlot { objectName: "SlotCoins"; x: fill.x + fill.width - width / 2; picture: "coin" }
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
