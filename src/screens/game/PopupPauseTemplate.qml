import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    key: "pause_title"
    cardWidth: 320

    PopupPause { btnClose: frame.closeButton; btnContinueGame: resume; btnReturnToMap: close; btnSettings: settings; playerSprite: character }

    Picture { id: character; width: parent.width; height: 120; name: "character_boy" }

    footer: [
        TextButton { id: resume; objectName: "BtnContinueGame"; width: parent.width; icon: "play"; key: "back_game_popup_stay" },
        TextButton { id: settings; objectName: "BtnSettings"; width: parent.width; kind: "secondary"; icon: "settings"; key: "pause_settings" },
        TextButton { id: close; objectName: "BtnReturnToMap"; width: parent.width; kind: "secondary"; key: "pause_close" }
    ]
}
