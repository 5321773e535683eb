import QtQuick
import Tavrin.Startup

Item {
    id: splash

    anchors.fill: parent

    SplashScene {
        id: scene

        waiter: spinner.waiter
        gdprView: gdpr
        packFault: fault
        packFaultText: faultText
        btnQuit: quit
    }
    // A chequered floor that rises out of the dark, as wide as the window.
    Grid {
        id: floor

        readonly property real side: splash.width / 8
        readonly property int extraColumns: Math.ceil(-Viewport.windowRect.x / side)

        x: -extraColumns * side
        y: splash.height - height
        columns: 8 + 2 * extraColumns
        rows: 5

        Repeater {
            model: floor.columns * floor.rows

            Rectangle {
                required property int index
                readonly property int row: index / floor.columns

                width: floor.side
                height: floor.side
                color: (index + row + floor.extraColumns) % 2 ? Style.wood : "transparent"
                opacity: 0.3 * Math.pow((row + 1) / floor.rows, 2)
            }
        }
    }
    Picture {
        anchors.centerIn: logo
        width: splash.width
        height: width
        name: "glow"
        tint: Style.accent
        opacity: 0.3
    }
    Picture {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.height * 0.33 - height / 2
        width: 176
        height: width
        name: "logo"
    }
    Column {
        y: logo.y + logo.height + Style.gap
        width: splash.width
        // The fault's card stands where the name and the tagline are.
        visible: !fault.visible

        TextLabel {
            width: parent.width
            size: Style.fontHuge * 1.5
            bold: true
            horizontalAlignment: Text.AlignHCenter
            text: "Tavrin"
        }
        TextLabel {
            x: Style.gapLarge
            width: parent.width - 2 * x
            size: Style.fontHeading
            color: Style.wood
            horizontalAlignment: Text.AlignHCenter
            key: "splash_tagline"
        }
    }
    Spinner {
        id: spinner

        objectName: "Waiter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.height * 0.72
    }
    PopupFrame {
        objectName: "GDPRWindow"
        visible: false
        closable: false
        key: "consent_title"

        footer: TextButton {
            id: accept

            objectName: "BtnGdprAccept"
            width: parent.width
            key: "consent_accept"
        }

        GDPRWindow {
            id: gdpr

            btnAccept: accept
        }
        Repeater {
            model: ["consent_message", "consent_analytics", "consent_ads"]

            TextLabel {
                required property string modelData

                width: parent.width
                key: modelData
            }
        }
    }
    PopupFrame {
        id: fault

        objectName: "PackFault"
        visible: false
        closable: false
        key: "pack_damaged_title"

        footer: TextButton {
            id: quit

            objectName: "BtnQuit"
            width: parent.width
            key: "menu_quit"
        }

        TextLabel {
            id: faultText

            objectName: "PackFaultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ServicesInstaller {}
    SplashInstaller {
        splashScene: scene
    }
}
