import QtQuick
import Tavrin.Framework

// A page that covers the game, with a title and a close button. What is declared in it lies under the title.
Item {
    id: page

    property alias title: heading.text
    default property alias content: body.data

    anchors.fill: parent

    OverlayScreen {
        btnClose: close
    }
    InputBlocker {
        Rectangle {
            anchors.fill: parent
            color: Style.ground
        }
    }
    TextLabel {
        id: heading

        x: close.width + 2 * Style.gap
        width: page.width - 2 * x
        height: close.height
        anchors.verticalCenter: close.verticalCenter
        size: Style.fontTitle
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    IconButton {
        id: close

        objectName: "BtnClose"
        anchors { right: parent.right; rightMargin: Style.gap }
        y: Style.gap
        icon: "close"
        iconSize: 20
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Style.margin
        anchors.topMargin: close.y + close.height + Style.gapSmall
    }
    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Style.normal
    }
}
