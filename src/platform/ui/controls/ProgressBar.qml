import QtQuick
import Tavrin.Ui

// A rounded bar that fills from the start of the line, the left or the right, as `value` goes from 0 to 1. A bar of time
// fills from the left in every language, and turns mirroring off.
ProgressBarBase {
    id: bar

    property alias color: fill.color
    property alias trackColor: track.color

    implicitWidth: 120
    implicitHeight: 10

    Rectangle {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Style.sunken
    }
    Rectangle {
        id: fill

        anchors.left: parent.left
        width: Math.max(height, bar.width * bar.value)
        height: bar.height
        visible: bar.value > 0
        radius: height / 2
        color: Style.accent
    }
}
