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

        anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
        tint: Style.wood
    }
    TextLabel {
        id: caption

        anchors {
            left: String(glyph.source) ? glyph.right : parent.left
            right: end.left
            leftMargin: String(glyph.source) ? Style.gap : Style.margin
            rightMargin: Style.gapSmall
        }
        y: Style.gapTiny
        height: row.height - 2 * y
        text: row.text
    }
    Row {
        id: end

        anchors {
            right: arrow.visible ? arrow.left : parent.right
            rightMargin: arrow.visible ? Style.gapTiny : Style.gap
            verticalCenter: parent.verticalCenter
        }
        spacing: Style.gapSmall
    }
    Icon {
        id: arrow

        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        name: "chevron-right"
        size: Style.iconSmall
        tint: Style.textMuted
    }
}
