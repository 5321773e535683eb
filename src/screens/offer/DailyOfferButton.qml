import QtQuick
import Tavrin.Framework
import Tavrin.Screens

// The menu's card of the daily offer. Give it a width.
CardButton {
    id: card

    readonly property alias offer: logic

    objectName: "BtnDailyOffer"
    implicitHeight: 52

    UIDailyOfferBtn {
        id: logic

        btnOffer: card
        activeReward: ready
        passiveReward: countdown
        dailyOfferText: countdown
        flare: sparkles
    }
    Picture {
        id: gift

        anchors { left: parent.left; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
        width: 38
        height: width
        name: "gift"
        opacity: ready.visible ? 1 : Style.disabledOpacity
    }
    Sparkles {
        id: sparkles

        anchors.centerIn: gift
        reach: 30
    }
    Column {
        anchors.left: gift.right
        anchors.right: parent.right
        anchors.margins: Style.gapSmall
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            key: "daily_offer_title"
            size: Style.fontSmall
            maxLines: 1
            bold: true
        }
        TextLabel {
            id: ready

            width: parent.width
            key: "daily_offer_ready"
            size: Style.fontSmall
            maxLines: 1
            bold: true
            color: Style.accent
        }
        TextLabel {
            id: countdown

            objectName: "Countdown"
            width: parent.width
            size: Style.fontSmall
            maxLines: 1
            color: Style.textMuted
        }
    }
}
