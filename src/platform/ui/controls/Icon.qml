import QtQuick
import Tavrin.Ui

// A glyph of assets/icons, by `name`, in one colour.
Picture {
    property real size: Style.icon

    implicitWidth: size
    implicitHeight: size
    source: Style.iconUrl(name)
    tint: Style.text
}
