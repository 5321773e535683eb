import QtQuick
import Tavrin.Screens

Card {
    width: parent?.width ?? 0
    height: Style.tapSize
    color: Style.raised

    UIStatsItem {
        username: name
        userScore: score
        city: city
        avatar: picture
    }
    Picture {
        id: picture

        anchors { left: parent.left; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
        width: Style.iconLarge - Style.gapTiny
        height: width
        name: "avatar"
    }
    TextLabel {
        id: name

        objectName: "Username"
        anchors { left: picture.right; right: score.left; margins: Style.gapSmall }
        height: parent.height
        maxLines: 1
        key: "player_name"
    }
    // The games service gives no town, so it stays empty and out of the way.
    TextLabel {
        id: city

        objectName: "City"
        anchors { left: name.left; bottom: parent.bottom; bottomMargin: Style.gapTiny }
        visible: text !== ""
        size: Style.fontTiny
        maxLines: 1
        color: Style.textMuted
    }
    TextLabel {
        id: score

        objectName: "Score"
        anchors { right: parent.right; rightMargin: Style.gap }
        height: parent.height
        bold: true
        color: Style.gold
    }
}
