import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupShowLock"
    z: 30

    PopupShowLock {
        btnClose: frame.closeButton
        btnShowVideo: video
        btnGetKey: keys
        btnGetCoin: coins
        title: frame.titleLabel
        txtEnergyPrice: energy
        txtKeyPrice: keys.label
        txtCoinPrice: coins.label
        descrUnlockLevel: levelText
        descrUnlockEnergy: energyText
        balance: wallet.label
        iconMatch: locked
        iconBoost: boost
        waiter: spinner.waiter
        textureBlur: board
    }
    Item {
        width: parent.width
        height: 150

        Picture {
            id: board

            anchors.centerIn: parent
            width: parent.height
            height: width
            visible: locked.visible
        }
        Rectangle {
            id: locked

            anchors.centerIn: parent
            width: 72
            height: width
            radius: width / 2
            color: Style.faded(Style.shade, 0.75)

            Icon {
                anchors.centerIn: parent
                name: "lock"
                size: 40
                tint: Style.gold
            }
        }
        Rectangle {
            id: boost

            anchors.centerIn: parent
            width: parent.height
            height: width
            radius: width / 2
            color: Style.sunken

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Style.margin
                width: 84
                height: width
                name: "energy"
            }
            TextLabel {
                id: energy

                y: 100
                width: parent.width
                size: Style.fontTitle
                maxLines: 1
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    TextLabel {
        id: levelText

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    TextLabel {
        id: energyText

        objectName: "EnergyText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    Balance {
        id: wallet

        picture: locked.visible ? "key" : "coin"
    }

    footer: [
        TextButton {
            id: keys

            objectName: "BtnGetKey"
            width: parent.width
            kind: "positive"
            picture: "key"
        },
        TextButton {
            id: coins

            objectName: "BtnGetCoin"
            width: parent.width
            kind: "positive"
            picture: "coin"
        },
        TextButton {
            id: video

            objectName: "BtnShowVideo"
            width: parent.width
            kind: "secondary"
            icon: "video"
            key: "unlock_watch_ad"

            Spinner {
                id: spinner

                anchors.right: parent.right
                anchors.rightMargin: Style.gap
                anchors.verticalCenter: parent.verticalCenter
                size: Style.icon
            }
        }
    ]
}
