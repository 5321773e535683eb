import QtQuick
import Tavrin.Framework

// The dot on an entry that is new to the player: `Badge { type: UIBadge.Settings }`.
BadgeDot {
    id: dot

    property alias type: logic.currentType

    objectName: "Badge"
    visible: false

    UIBadge {
        id: logic

        badge: dot
    }
}
