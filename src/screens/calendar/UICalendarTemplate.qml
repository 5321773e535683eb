import QtQuick
import Tavrin.Framework
import Tavrin.Screens

// The menu's page of daily puzzles. It fills its parent.
Item {
    id: page

    readonly property real cellWidth: Math.floor((width - 2 * Style.gap) / 7)
    readonly property real cellHeight: Math.max(Style.tapSize, Math.min(66, Math.floor((play.y - Style.gapSmall - days.y) / 6)))

    objectName: "CalendarPage"
    anchors.fill: parent

    UICalendar {
        headerLabel: month
        solvedLabel: solved
        titles: weekdays
        table: days
        nextMonth: next
        previousMonth: previous
        nextButton: play
        dayCalendar: CalendarDay {
            width: page.cellWidth
            height: page.cellHeight
        }
        dayTitle: Item {
            width: page.cellWidth
            height: weekdays.height

            UIDayTitle {
                dayLabel: weekday
                back: pill
            }
            Rectangle {
                id: pill

                objectName: "WeekdayOfToday"
                anchors.fill: parent
                anchors.margins: 2
                radius: height / 2
                color: Style.raised
            }
            TextLabel {
                id: weekday

                objectName: "Weekday"
                anchors.fill: parent
                size: Style.fontTiny
                maxLines: 1
                bold: true
                color: pill.visible ? Style.accent : Style.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    IconButton {
        id: previous

        objectName: "BtnPreviousMonth"
        anchors.left: days.left
        y: Style.gapTiny
        icon: "chevron-left"
    }
    IconButton {
        id: next

        objectName: "BtnNextMonth"
        anchors.right: days.right
        y: previous.y
        icon: "chevron-right"
    }
    Column {
        anchors.left: previous.right
        anchors.right: next.left
        anchors.margins: Style.gapSmall
        anchors.verticalCenter: previous.verticalCenter

        TextLabel {
            id: month

            objectName: "Month"
            width: parent.width
            size: Style.fontHeading
            maxLines: 1
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: solved

            objectName: "Solved"
            width: parent.width
            size: Style.fontSmall
            maxLines: 1
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        id: weekdays

        anchors.left: days.left
        y: previous.y + previous.height + Style.gapTiny
        height: 24
    }
    Grid {
        id: days

        anchors.horizontalCenter: parent.horizontalCenter
        y: weekdays.y + weekdays.height
        width: 7 * page.cellWidth
        columns: 7
    }
    TextButton {
        id: play

        objectName: "BtnPlayDaily"
        anchors.left: days.left
        y: page.height - height - Style.gapSmall
        width: days.width
        icon: enabled ? "play" : "check"
    }
}
