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
    // The height that it may take, in lines of its full size. With 0, as much as it needs.
    property int maxLines: 0
    // Left and right change places for a right-to-left text, and in a layout that runs from the right.
    property alias horizontalAlignment: glyphs.horizontalAlignment
    property alias verticalAlignment: glyphs.verticalAlignment
    readonly property alias contentWidth: glyphs.contentWidth
    readonly property alias contentHeight: glyphs.contentHeight
    // Whether even the smallest type does not fit.
    readonly property bool cut: text !== "" && (contentWidth > width + 1 || contentHeight > height + 1)

    implicitWidth: Math.ceil(glyphs.implicitWidth)
    // The tallest script's lines are 1.55 times their type size.
    implicitHeight: Math.ceil(Math.min(glyphs.implicitHeight, maxLines > 0 ? maxLines * size * 1.55 : Infinity))
    color: Style.text

    UILabelTranslate {
        id: translation

        autoTranslate: false
    }
    Text {
        id: glyphs

        width: label.width
        height: label.height
        LayoutMirroring.enabled: label.rightToLeft || label.LayoutMirroring.enabled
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
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
