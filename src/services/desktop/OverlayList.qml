import QtQuick
import Tavrin.Framework

// An overlay page with a line of summary over one `row` for each of `rows`.
OverlayPage {
    property alias summary: summaryLabel.text
    property alias rows: repeater.model
    property alias row: repeater.delegate

    TextLabel {
        id: summaryLabel

        objectName: "Summary"
        width: parent.width
        color: Style.textMuted
        size: Style.fontSmall
        horizontalAlignment: Text.AlignHCenter
    }
    ScrollView {
        id: view

        anchors.fill: parent
        anchors.topMargin: summaryLabel.height + Style.gap
        indicatorOffset: Style.gap

        Column {
            id: column

            width: parent.width
            spacing: Style.gapSmall

            Repeater {
                id: repeater
            }
        }
        UiScrollEvent { arrowUp: up; arrowDown: down; cellSize: 64 + column.spacing }
    }
    // Where the list is longer than the page, an arrow shows the way that is left to go.
    component Arrow: Rectangle {
        property alias name: icon.name

        anchors.horizontalCenter: parent.horizontalCenter
        width: Style.tapSize
        height: width / 2
        radius: height / 2
        color: Style.raised
        opacity: 0.9

        Icon { id: icon; anchors.centerIn: parent; tint: Style.textMuted }
    }
    Item {
        anchors.fill: view
        visible: column.height > view.height

        Arrow { id: up; objectName: "ArrowUp"; anchors.top: parent.top; name: "chevron-up" }
        Arrow { id: down; objectName: "ArrowDown"; anchors.bottom: parent.bottom; name: "chevron-down" }
    }
}
