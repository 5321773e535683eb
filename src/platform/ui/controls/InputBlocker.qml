import QtQuick
import Tavrin.Ui

// Keeps presses, hovering and the wheel from everything under it, out to the window's edges.
MouseArea {
    x: Viewport.windowRect.x
    width: Viewport.windowRect.width
    height: Viewport.windowRect.height
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
