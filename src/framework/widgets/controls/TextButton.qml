import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// A button with a caption, given as `key` or `text`, and perhaps a glyph or a picture before it.
Button {
    id: button

    property alias key: translation.key
    // "primary", "secondary", "positive", "danger" or "quiet".
    property alias kind: face.kind
    property alias color: face.color
    property string icon
    property string picture
    property alias size: caption.size
    // The colour of the caption, for anything else that is laid on the button.
    readonly property alias ink: face.ink
    readonly property alias label: caption
    readonly property alias glyph: glyph
    readonly property real glyphRoom: String(glyph.source) ? glyph.width + (caption.text ? Style.gapSmall : 0) : 0

    implicitWidth: Math.max(Style.tapSize, caption.implicitWidth + glyphRoom + 2 * Style.margin)
    implicitHeight: Style.buttonHeight

    UILabelTranslate {
        id: translation

        autoTranslate: false
    }
    ButtonFace {
        id: face

        button: button
        kind: "primary"

        Icon {
            id: glyph

            // Before the caption, which is on its right where the layout runs from the right.
            x: LayoutMirroring.enabled ? caption.x + (caption.width + caption.contentWidth) / 2 + button.glyphRoom - width
                                       : caption.x + (caption.width - caption.contentWidth) / 2 - button.glyphRoom
            anchors.verticalCenter: parent.verticalCenter
            size: 22
            source: button.picture ? Style.pictureUrl(button.picture) : Style.iconUrl(button.icon)
            tint: button.picture ? "transparent" : face.ink
            opacity: button.picture && !enabled ? Style.disabledOpacity : 1
        }
        TextLabel {
            id: caption

            anchors.fill: parent
            anchors.margins: 2
            anchors.leftMargin: Style.gapSmall + button.glyphRoom
            anchors.rightMargin: Style.gapSmall
            text: button.text
            size: Style.fontButton
            bold: true
            color: face.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
