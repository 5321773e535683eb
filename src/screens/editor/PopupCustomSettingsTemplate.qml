import QtQuick
import Tavrin.Gameplay
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupCustomSettings"
    z: 10
    spacing: Style.gapSmall

    PopupCustomSettings {
        btnClose: frame.closeButton
        btnSelectTypeNext: type.next
        btnSelectTypePreview: type.previous
        btnSelectLenghtNext: length.next
        btnSelectLenghtPreview: length.previous
        btnSideNext: side.next
        btnSidePreview: side.previous
        btnPlayCustomGame: play
        uiBoard: preview.board
        lblType: type.value
        lblTime: length.value
        lblInfo: explanation
        lblSide: side.value
        txtTitle: frame.titleLabel
        txtSubTitle: subtitle
    }

    TextLabel {
        id: subtitle

        width: parent.width
        height: 20
        size: Style.fontSmall
        color: Style.wood
        horizontalAlignment: Text.AlignHCenter
    }
    EditingBoard {
        id: preview

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(240, frame.contentRoom - subtitle.height - choices.height - 2 * frame.spacing)
    }
    Column {
        id: choices

        width: parent.width
        spacing: Style.gapTiny

        ChoiceStepper {
            id: side

            key: "custom_side"
            value.objectName: "SideName"
            previous.objectName: "BtnSidePreview"
            next.objectName: "BtnSideNext"
        }
        ChoiceStepper {
            id: type

            key: "custom_time_control"
            value.objectName: "TimeControlName"
            previous.objectName: "BtnSelectTypePreview"
            next.objectName: "BtnSelectTypeNext"
        }
        ChoiceStepper {
            id: length

            key: "custom_length"
            value.objectName: "TimeControlLength"
            previous { objectName: "BtnSelectLenghtPreview"; icon: "minus" }
            next { objectName: "BtnSelectLenghtNext"; icon: "plus" }
        }
        TextLabel {
            id: explanation

            width: parent.width
            height: Style.tapSize
            size: Style.fontSmall
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: TextButton {
        id: play

        objectName: "BtnPlayCustomGame"
        width: parent.width
        icon: "play"
        key: "editor_play"
    }
}
