import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    key: "pause_title"
    cardWidth: 320

    PopupPause {
        btnClose: frame.closeButton
        btnContinueGame: resume
        btnReturnToMap: close
        btnSettings: settings
        btnRestartLevel: restart
        playerSprite: character
        labelPlayerName: name
    }

    Picture { id: character; width: parent.width; height: 120; name: "character_boy" }
    TextLabel { id: name; objectName: "LabelPlayerName"; width: parent.width; bold: true; maxLines: 1; key: "player_name"; horizontalAlignment: Text.AlignHCenter }

    footer: [
        TextButton { id: resume; objectName: "BtnContinueGame"; width: parent.width; icon: "play"; key: "back_game_popup_stay" },
        TextButton { id: restart; objectName: "BtnRestartLevel"; width: parent.width; kind: "secondary"; icon: "restart"; key: "_restart_game"; enabled: false },
        TextButton { id: settings; objectName: "BtnSettings"; width: parent.width; kind: "secondary"; icon: "settings"; key: "pause_settings" },
        TextButton { id: close; objectName: "BtnReturnToMap"; width: parent.width; kind: "secondary"; key: "pause_close" }
    ]
}
