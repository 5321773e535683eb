import QtQuick
import Tavrin.Framework

// The backdrop behind the popups. It reaches the window's edges and keeps taps from the scene.
InputBlocker {
    objectName: "DarkAlpha"
    z: 5

    Rectangle {
        anchors.fill: parent
        color: Style.faded(Style.shade, 0.6)
    }
}
