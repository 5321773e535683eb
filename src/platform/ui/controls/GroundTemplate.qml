import QtQuick
import Tavrin.Ui

// What lies behind every scene, out to the window's edges.
Rectangle {
    x: Viewport.windowRect.x
    z: -1
    width: Viewport.windowRect.width
    height: Viewport.windowRect.height
    color: Style.ground
}
