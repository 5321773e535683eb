import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupShowBackup"
    key: "backup_title"

    footer: TextButton {
        id: save

        objectName: "BtnSaveGame"
        width: parent.width
        icon: "sign-in"
        key: "backup_save"
    }

    PopupShowBackup {
        btnClose: frame.closeButton
        btnSaveGame: save
    }
    Emblem {
        icon: "cloud"
    }
    TextLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        key: "backup_message"
    }
}
