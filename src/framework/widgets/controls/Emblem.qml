import QtQuick
import Tavrin.Ui

// A large glyph on a disc, in the middle of the column that it heads.
Rectangle {
    property alias icon: glyph.name

    x: (parent.width - width) / 2
    width: 64
    height: width
    radius: width / 2
    color: Style.faded(Style.accent, 0.16)

    Icon {
        id: glyph

        anchors.centerIn: parent
        size: Style.iconLarge
        tint: Style.accent
    }
}
