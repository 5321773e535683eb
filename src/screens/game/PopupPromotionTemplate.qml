import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    key: "promotion_title"

    PopupPromotion { id: popup; btnClose: frame.closeButton }

    Row {
        id: choices

        width: parent.width
        spacing: Style.gapSmall

        Repeater {
            model: ["Queen", "Rook", "Bishop", "Knight"]

            CardButton {
                id: choice

                required property string modelData

                objectName: "Btn" + modelData
                width: (choices.width - 3 * choices.spacing) / 4
                height: width + 26
                color: Style.raised
                selected: popup.chosen === objectName

                PieceTile { x: 6; y: 6; size: choice.width - 12; radius: Style.radiusSmall; picture.source: popup.pictures[choice.objectName] ?? "" }

                TextLabel {
                    x: Style.gapTiny
                    y: choice.width - 2
                    width: choice.width - 2 * x
                    height: 22
                    key: choice.modelData
                    size: Style.fontSmall
                    bold: true
                    maxLines: 1
                    color: choice.selected ? Style.accent : Style.text
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    footer: TextButton { objectName: "BtnSave"; width: parent.width; key: "promotion_confirm" }
}
