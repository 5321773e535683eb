import QtQuick
import Tavrin.Framework

// A row with a switch, which a tap anywhere on the row turns.
RowButton {
    id: row

    readonly property alias switcher: toggle.switcher

    chevron: false

    Switch {
        id: toggle

        collision: row
        enabled: false
    }
}
