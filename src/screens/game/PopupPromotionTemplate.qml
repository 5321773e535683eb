import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    key: "promotion_title"

    component Choice: CardButton {
        id: choice

        property alias piece: name.key
        readonly property alias picture: tile.picture
        readonly property alias nameLabel: name
        readonly property alias mark: mark

        width: (choices.width - 3 * choices.spacing) / 4
        height: width + 26
        color: Style.raised

        PieceTile { id: tile; x: 6; y: 6; size: choice.width - 12; radius: Style.radiusSmall }

        TextLabel {
            id: name

            x: Style.gapTiny
            y: choice.width - 2
            width: choice.width - 2 * x
            height: 22
            size: Style.fontSmall
            bold: true
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }

        // The mark of the chosen piece.
        Rectangle {
            id: mark

            objectName: "Mark"
            anchors.fill: parent
            visible: false
            radius: Style.radius
            color: "transparent"
            border { width: 2; color: Style.accent }
        }
    }

    PopupPromotion {
        btnClose: frame.closeButton
        selectColor: Style.accent
        lblQueen: queen.nameLabel
        lblRook: rook.nameLabel
        lblBishop: bishop.nameLabel
        lblKnight: knight.nameLabel
        txQueen: queen.picture
        txRook: rook.picture
        txBishop: bishop.picture
        txKnight: knight.picture
        selectQueen: queen.mark
        selectRook: rook.mark
        selectBishop: bishop.mark
        selectKnight: knight.mark
    }

    Row {
        id: choices

        width: parent.width
        spacing: Style.gapSmall

        Choice { id: queen; objectName: "BtnQueen"; piece: "Queen" }
        Choice { id: rook; objectName: "BtnRook"; piece: "Rook" }
        Choice { id: bishop; objectName: "BtnBishop"; piece: "Bishop" }
        Choice { id: knight; objectName: "BtnKnight"; piece: "Knight" }
    }

    footer: TextButton { objectName: "BtnSave"; width: parent.width; key: "promotion_confirm" }
}
