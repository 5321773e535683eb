import QtQuick
import Tavrin.Ui

// A card that can be tapped: the base of list cards, tiles and choices.
Button {
    id: button

    property color color: Style.card
    property bool selected: false
    property alias radius: panel.radius

    implicitWidth: Style.tapSize
    implicitHeight: Style.tapSize
    opacity: enabled ? 1 : Style.disabledOpacity

    Card {
        id: panel

        anchors.fill: parent
        color: Qt.lighter(button.color, button.pressed ? 1.35 : button.hovered ? 1.12 : 1)
        border.width: button.selected ? 2 : 1
        border.color: button.selected ? Style.accent : Qt.lighter(color, 1.22)
    }
}
