import QtQuick
import Tavrin.Screens

// The three counters of the wallet, with the countdown to the next unit of energy.
Item {
    id: bar

    property bool interactive: true
    readonly property alias energy: energy
    readonly property alias coins: coins
    readonly property alias keys: keys

    implicitWidth: 288
    implicitHeight: Style.tapSize

    UIEnergyTimer {
        boostWithTime: energy.note
        time: energy.note
    }
    Row {
        id: row

        readonly property real share: (bar.width - 2 * spacing) / 3

        spacing: 6

        WalletCounter {
            id: energy

            objectName: "btnShopEnergy"
            width: row.share + Style.gapSmall
            type: UIUserPanel.Energy
            interactive: bar.interactive
            note.objectName: "EnergyCountdown"
        }
        WalletCounter {
            id: coins

            objectName: "btnShopCoin"
            width: row.share
            type: UIUserPanel.Coins
            interactive: bar.interactive
        }
        WalletCounter {
            id: keys

            objectName: "btnShopKey"
            width: row.share - Style.gapSmall
            type: UIUserPanel.Key
            interactive: bar.interactive
        }
    }
}
