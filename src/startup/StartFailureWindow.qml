import QtQuick
import QtQuick.Window
import Tavrin.Ui

// Why the game could not start, for a player who started it from a menu and sees no terminal. It stands on its own:
// the game's services, texts and pictures may be what could not be had.
Window {
    id: window

    required property string reason

    visible: true
    title: "Tavrin"
    color: Style.ground

    Column {
        anchors.centerIn: parent
        width: Math.min(window.width, 420) - 2 * Style.gapLarge
        spacing: Style.gap

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
            font.bold: true
            text: "Tavrin cannot start"
        }
        Text {
            objectName: "StartFailureReason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.textMuted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
            text: window.reason
        }
        Item {
            width: parent.width
            height: Style.gap
        }
        Rectangle {
            objectName: "BtnQuit"
            width: parent.width
            height: Style.buttonHeight
            radius: Style.radius
            color: tap.pressed ? Qt.darker(Style.accent, 1.2) : Style.accent

            Text {
                anchors.centerIn: parent
                color: Style.textOnBright
                font.family: Style.fontFamily
                font.pixelSize: Style.fontButton
                font.bold: true
                text: "Quit"
            }
            TapHandler {
                id: tap

                onTapped: Qt.quit()
            }
        }
    }
}
