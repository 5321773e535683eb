import QtQuick
import Tavrin.Framework

Item {
    anchors.fill: parent
    z: 60

    PopupDialog {
        btnOk: ok
        btnCancel: cancel
        text: message
        title: heading
        backtexture: shade
    }
    PointerArea {
        id: shade

        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent

        Label {
            id: heading

            objectName: "DialogTitle"
        }
        Label {
            id: message

            objectName: "DialogText"
        }
        Button {
            id: ok

            objectName: "BtnOk"
            width: 100
            height: 44
        }
        Button {
            id: cancel

            objectName: "BtnCancel"
            width: 100
            height: 44
        }
    }
}
