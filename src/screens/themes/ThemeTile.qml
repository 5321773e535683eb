import QtQuick
import Tavrin.Framework

// What the two kinds of theme card share: a square picture over a name, a lock and the mark of the chosen theme.
CardButton {
    id: tile

    readonly property alias board: picture
    readonly property alias caption: label
    readonly property alias lock: padlock
    readonly property alias mark: tick

    height: picture.y + picture.height + label.height
    color: Style.raised
    radius: Style.radiusSmall
    selected: tick.visible

    component Seal: Rectangle {
        property alias icon: glyph.name
        property alias tint: glyph.tint

        y: -Style.gapTiny
        z: 1
        width: 26
        height: width
        radius: width / 2
        visible: false

        Icon {
            id: glyph

            anchors.centerIn: parent
            size: Style.iconSmall
        }
    }

    Picture {
        id: picture

        x: 6
        y: 6
        width: tile.width - 2 * x
        height: width
    }
    TextLabel {
        id: label

        objectName: "ThemeName"
        x: Style.gapTiny
        anchors.top: picture.bottom
        width: tile.width - 2 * x
        height: 28
        size: Style.fontSmall
        maxLines: 1
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Seal {
        id: padlock

        objectName: "ThemeLock"
        anchors.right: parent.right
        color: Style.sunken
        icon: "lock"
        tint: Style.gold
    }
    Seal {
        id: tick

        objectName: "ThemeChosen"
        anchors.right: parent.right
        color: Style.accent
        icon: "check"
        tint: Style.textOnBright
    }
}
