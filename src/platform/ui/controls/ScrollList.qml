import QtQuick
import Tavrin.Ui

// A long list or grid of equal cards, of which only those in sight exist. Each is a copy of `card`, sized by the list.
ScrollListBase {
    id: list

    property int columns: 1
    property real rowHeight: Style.rowHeight
    property real spacing: Style.gapSmall
    // The room left and right of the cards. The scroll indicator lies in it.
    property real sideMargin: Style.gap
    // The room above the first row.
    property real topMargin: 0
    readonly property real cardWidth: grid.cellWidth - spacing
    readonly property alias scrollBar: bar

    flickable: grid

    GridView {
        id: grid

        x: list.sideMargin
        width: list.width - 2 * list.sideMargin + list.spacing
        height: list.height
        cellWidth: Math.floor(width / list.columns)
        cellHeight: list.rowHeight + list.spacing
        model: list.width > 0 ? list.count : 0
        header: Item { height: list.topMargin }
        // The view would keep a current card alive, however far away it is.
        onModelChanged: currentIndex = -1
        cacheBuffer: 0
        reuseItems: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 4000
        interactive: list.scrollEnabled

        delegate: Item {
            id: cell

            required property int index
            property bool pooled: false

            width: list.cardWidth
            height: list.rowHeight
            visible: !pooled
            Component.onCompleted: list.fill(cell)
            // A cell that is used again may be told its new index before or after it has left the pool.
            onIndexChanged: if (!pooled) list.fill(cell)
            GridView.onPooled: pooled = true
            GridView.onReused: {
                pooled = false
                list.fill(cell)
            }
        }
    }
    ScrollIndicator {
        id: bar

        view: list
        flickable: grid
    }
}
