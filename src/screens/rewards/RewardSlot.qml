import QtQuick
import Tavrin.Screens

// One reward on a disc, over its amount.
RewardSlotBase {
    id: slot

    property alias picture: icon.name

    width: Style.tapSize
    height: disc.height + amount.height
    backReward: disc
    iconReward: icon
    countReward: amount
    particleSystem: sparks.emitter

    Sparkles {
        id: sparks

        anchors.centerIn: disc
        width: 12
        height: width
        visible: slot.reached
        reach: 36
        emitter.duration: 2.5
    }
    Rectangle {
        id: disc

        width: parent.width
        height: width
        radius: width / 2
        color: slot.reached ? Style.raised : Style.sunken
        border { width: 2; color: slot.reached ? Style.gold : Style.line }

        Picture {
            id: icon

            anchors.centerIn: parent
            width: 30
            height: width
            detail: 1.4
            tint: slot.colored ? "transparent" : Style.textDisabled
        }
    }
    TextLabel {
        id: amount

        objectName: "Amount"
        anchors.horizontalCenter: parent.horizontalCenter
        y: disc.height
        width: 60
        height: 22
        bold: true
        maxLines: 1
        color: slot.reached ? Style.gold : Style.textDisabled
        horizontalAlignment: Text.AlignHCenter
    }
}
