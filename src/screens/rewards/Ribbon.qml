import QtQuick
import Tavrin.Screens

// A banner with a few words on it. A `muted` one is for bad news.
Picture {
    property alias key: caption.key
    property bool muted: false

    width: 252
    height: 63
    name: muted ? "ribbon-muted" : "ribbon"

    TextLabel {
        id: caption

        x: 38
        y: 5
        width: parent.width - 2 * x
        height: 42
        size: Style.fontTitle
        bold: true
        color: parent.muted ? Style.text : Style.textOnBright
        horizontalAlignment: Text.AlignHCenter
    }
}
