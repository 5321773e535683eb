import QtQuick
import Tavrin.Screens

// One reward on a disc, over its amount.
RewardSlotBase {
    id: slot

    // The name of a picture that has a glyph of the same name, which stands in for it until it is won.
    property string picture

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

        // Round the disc, never over its picture.
        RenderQueueModifier { target: disc; type: RenderQueueModifier.BACK }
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
            width: slot.colored ? 30 : Style.icon
            height: width
            detail: 1.4
            source: slot.colored ? Style.pictureUrl(slot.picture) : Style.iconUrl(slot.picture)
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
