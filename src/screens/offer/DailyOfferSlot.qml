import QtQuick
import Tavrin.Framework
import Tavrin.Screens

CardButton {
    id: slot

    objectName: "Gift"
    height: 150
    color: Style.raised
    selected: active.visible

    component Status: Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.gapSmall
        height: 36
        radius: Style.radiusSmall
        color: Style.card
    }

    DailyOfferReward {
        button: slot
        dayLabel: day
        rewardSprite: picture
        rewardCount: count
        activeView: active
        completeView: complete
        lockView: locked
        imageWaiter: spinner.waiter
    }
    TextLabel {
        id: day

        y: Style.gapSmall
        width: parent.width
        size: Style.fontSmall
        maxLines: 1
        bold: true
        color: active.visible ? Style.accent : Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        spacing: Style.gapTiny
        opacity: complete.visible ? Style.disabledOpacity : 1

        Picture {
            id: picture

            width: 58
            height: width
        }
        TextLabel {
            id: count

            anchors.verticalCenter: parent.verticalCenter
            size: Style.fontTitle
            maxLines: 1
            bold: true
        }
    }
    Status {
        id: active

        objectName: "GiftActive"
        color: Style.accent

        Icon {
            id: video

            anchors { left: parent.left; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
            visible: !spinner.running
            name: "video"
            tint: Style.textOnBright
        }
        Spinner {
            id: spinner

            anchors.centerIn: video
            size: Style.icon
            tint: Style.textOnBright
        }
        TextLabel {
            anchors.fill: parent
            anchors.leftMargin: Style.gapSmall + video.width + Style.gapTiny
            anchors.rightMargin: Style.gapTiny
            key: "daily_offer_take"
            maxLines: 1
            bold: true
            color: Style.textOnBright
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Status {
        id: complete

        objectName: "GiftComplete"

        Icon {
            anchors.centerIn: parent
            name: "check"
            tint: Style.green
        }
    }
    Status {
        id: locked

        objectName: "GiftLock"

        Icon {
            anchors.centerIn: parent
            name: "lock"
            tint: Style.textDisabled
        }
    }
}
