import QtQuick
import Tavrin.Screens

Item {
    objectName: "PopupReward"
    width: parent?.width ?? 0
    height: parent?.height ?? 0
    z: 40

    PopupReward {
        countTxt: count
        panel: panel
        coinReward: coins
        keyReward: key
        energyReward: energy
    }

    InputBlocker {
        // Solid at the top, where the scene has a wallet of its own.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.1; color: Style.shade }
                GradientStop { position: 0.25; color: Style.faded(Style.shade, 0.88) }
            }
        }
    }
    WalletBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.gapSmall
        interactive: false
    }
    Item {
        id: panel

        anchors.centerIn: parent
        width: 300
        height: 340
        opacity: 0

        Picture {
            anchors.centerIn: parent
            width: 340
            height: width
            name: "rays"

            UIRotation { delay: 16 }
        }
        Sparkles { anchors.centerIn: parent; reach: 140 }
        Item {
            anchors.centerIn: parent
            width: 120
            height: width

            Picture { id: coins; objectName: "CoinReward"; anchors.fill: parent; visible: false; name: "coin" }
            Picture { id: key; objectName: "KeyReward"; anchors.fill: parent; visible: false; name: "key" }
            Picture { id: energy; objectName: "EnergyReward"; anchors.fill: parent; visible: false; name: "energy" }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; key: "reward_received" }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - Style.gapLarge
            width: amount.width + 2 * Style.gapLarge
            height: 56
            radius: height / 2
            border { color: Style.gold; width: 2 }

            Row {
                id: amount

                anchors.centerIn: parent
                // A number reads from the left in every language.
                LayoutMirroring.enabled: false

                TextLabel { text: "+"; size: Style.fontHuge; bold: true; color: Style.gold }
                TextLabel { id: count; objectName: "RewardCount"; size: Style.fontHuge; bold: true; color: Style.gold }
            }
        }
        ConfettiBurst { anchors.centerIn: parent }
    }
}
