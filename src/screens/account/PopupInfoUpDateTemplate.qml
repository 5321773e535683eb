import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupInfoUpdate"
    key: "update_title"

    footer: [
        TextButton {
            id: signIn

            objectName: "BtnSignIn"
            width: parent.width
            icon: "sign-in"
            key: "log_fb"
        },
        TextButton {
            objectName: "Settings"
            width: parent.width
            kind: "secondary"
            icon: "settings"
            key: "settings_title"
        }
    ]

    PopupInfoUpdate {
        btnClose: frame.closeButton
        btnSignIn: signIn
    }
    Emblem {
        icon: "download"
    }
    TextLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        key: "update_message"
    }
}
