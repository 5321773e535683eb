import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// The root of a popup's template; its z is the popup's depth. What is declared in it is stacked in a column, which
// scrolls when the screen is too short for it. Give those items `width: parent.width`.
Item {
    id: frame

    property alias key: heading.key
    property alias title: heading.text
    property bool closable: true
    property real cardWidth: Math.min(width - 2 * Style.gap, 372)
    property real padding: Style.margin
    property alias spacing: body.spacing
    default property alias content: body.data
    // Stacked under the content, and always in sight.
    property alias footer: foot.data
    // Laid over everything, in the coordinates of the screen.
    property alias overlay: front.data

    readonly property alias titleLabel: heading
    readonly property alias closeButton: close
    readonly property alias card: panel
    readonly property alias scrollView: scroller
    readonly property alias shade: dimmer
    readonly property real contentWidth: cardWidth - 2 * padding
    // The height that the content can have without scrolling.
    readonly property real contentRoom: height - 2 * Style.gap - scroller.y - footRoom
    readonly property real footRoom: padding + (foot.height > 0 ? foot.height + Style.margin : 0)

    width: parent?.width ?? 0
    height: parent?.height ?? 0
    z: 10

    InputBlocker {
        Rectangle {
            id: dimmer

            anchors.fill: parent
            color: Style.faded(Style.shade, 0.55)
        }
    }
    Card {
        id: panel

        anchors.centerIn: parent
        width: frame.cardWidth
        height: scroller.y + scroller.height + frame.footRoom
        radius: Style.radiusLarge
        border.color: Style.line

        NumberAnimation on scale {
            from: 0.92
            to: 1
            duration: Style.normal
            easing.type: Easing.OutBack
        }
        TextLabel {
            id: heading

            x: frame.closable ? close.width + Style.gapSmall : frame.padding
            y: Style.gapSmall
            width: panel.width - 2 * x
            height: 48
            size: Style.fontTitle
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        ScrollView {
            id: scroller

            x: frame.padding
            y: heading.text || frame.closable ? heading.y + heading.height + Style.gapTiny : frame.padding
            width: frame.contentWidth
            height: Math.min(body.height, frame.contentRoom)
            indicatorOffset: Math.min(frame.padding, Style.gap)

            Column {
                id: body

                width: frame.contentWidth
                spacing: Style.gap
            }
        }
        Column {
            id: foot

            x: frame.padding
            y: scroller.y + scroller.height + Style.margin
            width: frame.contentWidth
            spacing: Style.gapSmall
        }
        IconButton {
            id: close

            objectName: "BtnClose"
            anchors { right: parent.right; rightMargin: Style.gapSmall; verticalCenter: heading.verticalCenter }
            visible: frame.closable
            kind: "quiet"
            radius: width / 2
            icon: "close"
            iconSize: 20
            tint: Style.textMuted
        }
    }
    Item {
        id: front

        anchors.fill: parent
    }
}
