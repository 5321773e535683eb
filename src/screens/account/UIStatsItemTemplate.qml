import QtQuick
import Tavrin.Screens

Card {
    width: parent?.width ?? 0
    height: Style.tapSize
    color: Style.raised

    UIStatsItem {
        username: name
        userScore: score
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
    TextLabel {
        id: score

        objectName: "Score"
        anchors { right: parent.right; rightMargin: Style.gap }
        height: parent.height
        bold: true
        color: Style.gold
    }
}
