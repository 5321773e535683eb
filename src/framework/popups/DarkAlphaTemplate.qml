import QtQuick
import Tavrin.Framework

// The backdrop behind the popups. It reaches the window's edges and keeps taps from the scene.
Rectangle {
    objectName: "DarkAlpha"
    x: Viewport.windowRect.x
    z: 5
    width: Viewport.windowRect.width
    height: Viewport.windowRect.height
    color: "black"

    PointerArea {
        anchors.fill: parent
    }
}
