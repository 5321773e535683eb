import QtQuick
import Tavrin.Framework

// An overlay page with a line of summary over one `row` for each of `rows`.
OverlayPage {
    property alias summary: summaryLabel.text
    property alias rows: repeater.model
    property alias row: repeater.delegate
    readonly property int hintSpace: Style.iconSmall + Style.gapTiny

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

        objectName: "List"
        anchors.fill: parent
        anchors.topMargin: summaryLabel.height + Style.gap + (hints.visible ? hintSpace : 0)
        anchors.bottomMargin: hints.visible ? hintSpace : 0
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
    // Where the list is longer than the page, a chevron above or below it tells of the way that is left to go. It is no
    // button, and it covers no row.
    component Hint: Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: Style.iconSmall
        tint: Style.textMuted
    }
    Item {
        id: hints

        anchors.fill: parent
        anchors.topMargin: summaryLabel.height + Style.gap
        visible: column.height > height

        Hint { id: up; objectName: "ArrowUp"; anchors.top: parent.top; name: "chevron-up" }
        Hint { id: down; objectName: "ArrowDown"; anchors.bottom: parent.bottom; name: "chevron-down" }
    }
}
