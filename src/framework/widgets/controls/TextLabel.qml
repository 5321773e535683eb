import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// Text that wraps at its width, and shrinks rather than be cut by its width, its height or `maxLines`.
// Give it either a `key`, which it translates, or a `text`.
Label {
    id: label

    property alias key: translation.key
    property int size: Style.fontBody
    property bool bold: false
    // With 0, as many as it needs.
    property int maxLines: 0
    // Left and right change places for a right-to-left text.
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    readonly property alias contentWidth: glyphs.contentWidth
    readonly property alias contentHeight: glyphs.contentHeight
    // Whether even the smallest type does not fit.
    readonly property bool cut: text !== "" && (glyphs.truncated || contentWidth > width + 1 || contentHeight > height + 1)

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    implicitHeight: Math.ceil(glyphs.implicitHeight)
    color: Style.text

    UILabelTranslate {
        id: translation

        autoTranslate: false
    }
    Text {
        id: glyphs

        width: label.width
        height: label.height
        LayoutMirroring.enabled: label.rightToLeft
        text: label.styledText
        textFormat: Text.StyledText
        color: label.color
        font.family: Style.fontFamily
        font.pixelSize: label.size
        font.bold: label.bold
        font.hintingPreference: Font.PreferNoHinting
        fontSizeMode: Text.Fit
        minimumPixelSize: Style.fontSmallest
        wrapMode: label.maxLines === 1 ? Text.NoWrap : Text.WordWrap
        maximumLineCount: label.maxLines > 0 ? label.maxLines : undefined
        // Only a text that may be elided shrinks to keep to its lines.
        elide: label.maxLines > 1 ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
