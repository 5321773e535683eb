import QtQuick

// A short notice at the foot of the screen. The stage removes it after `seconds`.
Text {
    property real seconds

    objectName: "Toast"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    color: "white"
}
