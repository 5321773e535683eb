import QtQuick
import Tavrin.Framework

PopupFrame {
    id: frame

    z: 60
    // Where both buttons act, there must be a way out that does neither.
    closable: ok.visible && cancel.visible
    cardWidth: 320
    padding: 20
    titleLabel.objectName: "DialogTitle"

    PopupDialog {
        btnClose: frame.closeButton
        btnOk: ok
        btnCancel: cancel
        text: message
        title: frame.titleLabel
        backtexture: dimmer
    }
    TextLabel {
        id: message

        objectName: "DialogText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        id: dimmer

        parent: frame.shade
        anchors.fill: parent
        color: Style.faded(Style.shade, 0.3)
    }

    footer: [
        TextButton {
            id: ok

            objectName: "BtnOk"
            width: parent.width
            key: "ok"
        },
        TextButton {
            id: cancel

            objectName: "BtnCancel"
            width: parent.width
            kind: "secondary"
            key: "Cancel"
        }
    ]
}
