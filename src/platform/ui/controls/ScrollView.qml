import QtQuick
import Tavrin.Ui

// Scrolls what is declared in it, usually one Column as wide as `parent`, when that does not fit.
ScrollViewBase {
    id: view

    default property alias content: holder.data
    // How far the scroll indicator stands out to the side, to lie in a margin.
    property real indicatorOffset: 0
    readonly property bool overflows: horizontal ? holder.width > width + 1 : holder.height > height + 1
    // The points scrolled from the start.
    readonly property real offset: horizontal ? area.contentX : area.contentY

    implicitHeight: holder.childrenRect.height
    flickable: area

    Flickable {
        id: area

        anchors.fill: parent
        contentWidth: holder.width
        contentHeight: holder.height
        flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: view.scrollEnabled && view.overflows
        clip: view.overflows

        Item {
            id: holder

            width: view.horizontal ? childrenRect.width : view.width
            height: view.horizontal ? view.height : childrenRect.height
        }
    }
    ScrollIndicator {
        anchors { right: parent.right; rightMargin: -view.indicatorOffset }
        view: view
        flickable: area
    }
}
