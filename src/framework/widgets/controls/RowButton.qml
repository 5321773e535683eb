import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// A row of a list: a glyph, a caption, and at the end whatever is declared in it, followed by a chevron.
CardButton {
    id: row

    property alias key: translation.key
    property alias icon: glyph.name
    property alias tint: glyph.tint
    property alias chevron: arrow.visible
    readonly property alias label: caption
    readonly property alias glyph: glyph
    default property alias trailing: end.data

    implicitWidth: parent?.width ?? 0
    implicitHeight: Style.rowHeight
    color: Style.raised

    UILabelTranslate {
        id: translation

        autoTranslate: false
    }
    Icon {
        id: glyph

        x: Style.gap
        anchors.verticalCenter: parent.verticalCenter
        tint: Style.wood
    }
    TextLabel {
        id: caption

        x: String(glyph.source) ? glyph.x + glyph.width + Style.gap : Style.margin
        y: Style.gapTiny
        width: end.x - x - Style.gapSmall
        height: row.height - 2 * y
        text: row.text
    }
    Row {
        id: end

        x: (arrow.visible ? arrow.x - Style.gapTiny : row.width - Style.gap) - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.gapSmall
    }
    Icon {
        id: arrow

        x: row.width - width - Style.gap
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-right"
        size: Style.iconSmall
        tint: Style.textMuted
    }
}
