import QtQuick
import Tavrin.Ui

// A button that is one glyph.
Button {
    id: button

    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property alias tint: glyph.tint
    property alias kind: face.kind
    property alias color: face.color
    property alias radius: face.radius
    // False greys the button, which still takes taps: the screen answers a tap that it cannot act on.
    property bool usable: true

    implicitWidth: Style.tapSize
    implicitHeight: Style.tapSize

    ButtonFace {
        id: face

        button: button
        enabled: button.usable

        Icon {
            id: glyph

            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            tint: face.ink
        }
    }
}
