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
        anchors.fill: parent
        anchors.topMargin: summaryLabel.height + Style.gap
        indicatorOffset: Style.gap

        Column {
            width: parent.width
            spacing: Style.gapSmall

            Repeater {
                id: repeater
            }
        }
    }
}
