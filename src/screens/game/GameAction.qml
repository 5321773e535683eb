import QtQuick
import Tavrin.Screens

// A button of the game screen's bottom row: a glyph over a caption.
Button {
    id: button

    property alias key: caption.key
    property alias icon: glyph.name
    property alias kind: face.kind
    readonly property alias ink: face.ink
    readonly property alias glyph: glyph
    readonly property alias caption: caption
    // False greys the button, which still takes taps: the screen answers a tap that it cannot act on.
    property bool usable: true
    default property alias extras: holder.data

    height: 56

    data: ButtonFace {
        id: face

        button: button
        enabled: button.usable

        Icon { id: glyph; x: (parent.width - width) / 2; y: 7; tint: face.ink }

        TextLabel {
            id: caption

            x: 2
            y: 32
            width: parent.width - 2 * x
            height: 18
            text: button.text
            size: Style.fontTiny
            bold: true
            maxLines: 1
            color: face.ink
            horizontalAlignment: Text.AlignHCenter
        }

        Item { id: holder; anchors.fill: parent }
    }
}
