import QtQuick
import Tavrin.Screens

// The leaderboard, eight rows at a time. Give it a width.
Item {
    implicitHeight: 8 * (Style.tapSize + rows.spacing) + up.height + down.height

    UIFriendList {
        grid: rows
        arrowUp: up
        arrowDown: down
    }
    // The list shows both places for arrows once it is long enough to scroll; the watcher on the view then shows the
    // arrow of the way that is left to go.
    Item {
        id: up

        objectName: "ArrowUp"
        anchors.horizontalCenter: parent.horizontalCenter
        width: upArrow.width
        height: upArrow.height

        Icon { id: upArrow; objectName: "ArrowUpSign"; name: "chevron-up"; tint: Style.textMuted }
    }
    ScrollView {
        anchors { top: up.bottom; bottom: down.top }
        width: parent.width

        Column {
            id: rows

            width: parent.width
            spacing: Style.gapTiny
        }
        UiScrollEvent { arrowUp: upArrow; arrowDown: downArrow; cellSize: Style.tapSize + rows.spacing }
    }
    Item {
        id: down

        objectName: "ArrowDown"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: downArrow.width
        height: downArrow.height

        Icon { id: downArrow; objectName: "ArrowDownSign"; name: "chevron-down"; tint: Style.textMuted }
    }
}
