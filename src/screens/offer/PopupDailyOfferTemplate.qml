import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupDailyOffer"
    z: 10
    key: "daily_offer_title"

    PopupDailyOffer {
        btnClose: frame.closeButton
        grid: gifts
        description: summary
        slot: DailyOfferSlot {
            width: Math.floor((gifts.width - gifts.spacing) / 2)
        }
    }
    TextLabel {
        id: summary

        width: parent.width
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
    Grid {
        id: gifts

        width: parent.width
        columns: 2
        spacing: Style.gapSmall
    }
}
