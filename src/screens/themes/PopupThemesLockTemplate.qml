import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupThemesLock"
    z: 30
    key: "themes_unlock_title"

    PopupThemesLock {
        btnClose: frame.closeButton
        btnBuy: buy
        texture: board
        boardBlur: board
        pieceBlur: tray
        pieces: [sampler.king, sampler.queen, sampler.rook, sampler.bishop, sampler.knight, sampler.pawn]
        balance: coins.label
    }
    Picture {
        id: board

        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: width
    }
    Card {
        id: tray

        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 180
        color: Style.sunken

        PieceSampler {
            id: sampler

            anchors.centerIn: parent
            width: parent.width - Style.gapLarge
        }
    }
    TextLabel {
        width: parent.width
        key: "themes_unlock_desc"
        horizontalAlignment: Text.AlignHCenter
    }
    Balance {
        id: coins
    }

    footer: TextButton {
        id: buy

        objectName: "BtnBuy"
        width: parent.width
        kind: "positive"
        picture: "coin"
    }
}
