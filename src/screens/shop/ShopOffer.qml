import QtQuick
import Tavrin.Framework
import Tavrin.Screens

Card {
    id: card

    objectName: "ShopOffer"
    height: 176
    color: Style.raised
    border.color: ribbon.visible ? Style.gold : Style.line

    component Extra: Row {
        readonly property alias item: logic

        objectName: "Extra"
        visible: false

        UIShopSubItem {
            id: logic

            rewardSprite: extraPicture
            rewardText: extraCount
        }
        Picture {
            id: extraPicture

            width: Style.iconSmall
            height: width
        }
        TextLabel {
            id: extraCount

            height: Style.iconSmall
            size: Style.fontSmall
            maxLines: 1
            bold: true
        }
    }

    UIShopItem {
        spriteRewars: picture
        textReward: count
        buyBtn: buy
        textPriceCoin: buy.label
        rewadTransform: reward
        bestOffer: ribbon
        subRewardItems: [first.item, second.item]
    }
    Column {
        id: reward

        y: 14
        width: parent.width

        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: width
        }
        TextLabel {
            id: count

            objectName: "Count"
            width: parent.width
            height: 30
            size: Style.fontTitle
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: reward.bottom
        spacing: Style.gapTiny

        Extra {
            id: first
        }
        Extra {
            id: second
        }
    }
    TextButton {
        id: buy

        objectName: "BtnBuy"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        height: Style.tapSize
        kind: "positive"
        picture: "coin"
    }
    Rectangle {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: -Style.gapTiny
        width: parent.width - Style.margin
        height: 20
        radius: height / 2
        color: Style.gold

        TextLabel {
            anchors.fill: parent
            key: "shop_best_offer"
            size: Style.fontTiny
            maxLines: 1
            bold: true
            color: Style.textOnBright
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
