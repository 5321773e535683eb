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
    Icon {
        id: up

        objectName: "ArrowUp"
        anchors.horizontalCenter: parent.horizontalCenter
        name: "chevron-up"
        tint: Style.textMuted
    }
    ScrollView {
        anchors { top: up.bottom; bottom: down.top }
        width: parent.width

        Column {
            id: rows

            width: parent.width
            spacing: Style.gapTiny
        }
    }
    Icon {
        id: down

        objectName: "ArrowDown"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        name: "chevron-down"
        tint: Style.textMuted
    }
}
