import QtQuick
import Tavrin.Screens

// One of the tabs above a page, with how much of its list is solved.
CardButton {
    id: tab

    property alias subPage: logic.subMenuPage
    property alias key: caption.key
    property bool showsProgress: true

    // The parent is the row of tabs, which has no type of its own.
    width: parent.tabWidth // qmllint disable type
    height: parent.height
    radius: Style.radius - 2
    selected: logic.selected
    color: selected ? Style.raised : Style.card

    UIMenuButton {
        id: logic

        menuPage: tab.parent.page // qmllint disable type
        slidertexture: bar
        slidertext: figure
    }
    TextLabel {
        id: caption

        x: Style.gapTiny
        y: 3
        width: tab.width - 2 * x
        height: tab.showsProgress ? 24 : tab.height - 2 * y
        size: Style.fontSmall
        bold: true
        color: tab.selected ? Style.text : Style.textMuted
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 25
        visible: tab.showsProgress
        spacing: Style.gapTiny

        ProgressBar {
            id: bar

            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 4
            visible: tab.parent.page !== UIMenuButton.MyWorks // qmllint disable type
            color: Style.green
        }
        TextLabel { id: figure; objectName: "Progress"; size: Style.fontTiny - 1; color: Style.textMuted }
    }
}
