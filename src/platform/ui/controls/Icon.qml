import QtQuick
import Tavrin.Ui

// A glyph of assets/icons, by `name`, in one colour. A glyph that points along the line, such as an arrow, turns round
// where the layout runs from the right.
Picture {
    property real size: Style.icon

    implicitWidth: size
    implicitHeight: size
    source: Style.iconUrl(name)
    tint: Style.text
    mirror: LayoutMirroring.enabled && Style.pointingIcons.includes(String(source).replace(/^.*\/|\.svg$/g, ""))
}
