import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupShop"
    z: 40
    key: "shop_title"

    PopupShop {
        btnClose: frame.closeButton
        grid: offers
        shopNotAvailable: empty
        reason: why
        balance: coins.label
        shopItem: ShopOffer {
            width: Math.floor((offers.width - 2 * offers.columnSpacing) / 3)
        }
    }
    Balance {
        id: coins
    }
    Grid {
        id: offers

        width: parent.width
        visible: !empty.visible
        topPadding: Style.gapTiny
        columns: 3
        columnSpacing: Style.gapSmall
        rowSpacing: Style.gap
    }
    Column {
        id: empty

        objectName: "ShopNotAvailable"
        width: parent.width
        spacing: Style.gap
        bottomPadding: Style.gapSmall

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: width
            name: "coins"
        }
        TextLabel {
            id: why

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
