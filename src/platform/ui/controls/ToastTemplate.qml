import QtQuick
import Tavrin.Ui

// A short notice at the foot of the screen. The stage removes it after `seconds`.
Rectangle {
    id: toast

    property real seconds
    property alias text: message.text

    objectName: "Toast"
    anchors.horizontalCenter: parent?.horizontalCenter
    anchors.bottom: parent?.bottom
    anchors.bottomMargin: 4 * Style.gapLarge
    z: 100
    width: message.width + 2 * Style.margin
    height: message.height + 2 * Style.gap
    radius: Style.radiusLarge
    color: Style.ivory

    Text {
        id: message

        anchors.centerIn: parent
        width: Math.min(implicitWidth, 290)
        color: Style.textOnBright
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    SequentialAnimation on opacity {
        NumberAnimation { from: 0; to: 1; duration: Style.normal }
        PauseAnimation { duration: Math.max(0, toast.seconds * 1000 - 2 * Style.normal) }
        NumberAnimation { to: 0; duration: Style.normal }
    }
}
