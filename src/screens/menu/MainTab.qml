import QtQuick
import Tavrin.Screens

// One of the tabs at the foot of the menu. A Badge declared in it sits on its glyph.
Button {
    id: tab

    property alias page: logic.menuPage
    property alias subTabs: logic.contentButton
    property alias icon: glyph.name
    property alias key: caption.key
    default property alias badge: corner.data
    readonly property color ink: logic.selected ? Style.accent : Style.textMuted

    width: parent.width / 4
    height: parent.height

    UIMenuButton { id: logic }
    Rectangle {
        anchors.centerIn: glyph
        width: 56
        height: 30
        radius: height / 2
        color: logic.selected ? Style.faded(Style.accent, tab.pressed ? 0.3 : 0.16)
                              : Style.faded(Style.ivory, tab.pressed ? 0.16 : tab.hovered ? 0.06 : 0)
    }
    Icon {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        y: 9
        tint: tab.ink

        Item { id: corner; x: parent.width - 5; y: -4 }
    }
    TextLabel {
        id: caption

        x: 2
        y: 37
        width: tab.width - 2 * x
        height: 18
        size: Style.fontTiny
        bold: logic.selected
        color: tab.ink
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
    }
}
