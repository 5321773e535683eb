import QtQuick
import Tavrin.Screens

// A level in a list: its emblem and its name, its position, and how far the player has come.
CardButton {
    id: card

    readonly property int inset: 6
    readonly property bool narrow: width < 140
    readonly property int starSize: narrow ? 9 : 15

    LevelItem {
        title: name
        players: detail
        solvedSprite: solved
        spriteIcon: emblem
        starItem: starLogic
        uiPiece: preview.board
        lock: cover
        newLevel: novelty
        textureBlur: blur
        longClickButton: longClick
    }
    UILongClickButton { id: longClick }

    BoardPicture {
        id: preview

        x: card.inset
        y: emblem.y + emblem.height + 5
        width: card.width - 2 * card.inset
    }
    Rectangle {
        id: cover

        objectName: "Lock"
        anchors.fill: preview
        visible: false
        radius: preview.radius
        color: Style.faded(Style.ground, 0.6)

        Picture { id: blur; anchors.fill: parent; anchors.margins: preview.rim; opacity: 0.25; detail: 0.25 }
        Rectangle {
            anchors.centerIn: parent
            width: Style.tapSize
            height: width
            radius: width / 2
            color: Style.ground

            Icon { anchors.centerIn: parent; name: "lock"; tint: Style.gold }
        }
    }
    Picture {
        id: emblem

        anchors { left: parent.left; leftMargin: card.inset }
        y: card.inset
        width: Style.icon
        height: width

        Rectangle {
            id: solved

            objectName: "Solved"
            x: parent.width - width + 5
            y: parent.height - height + 4
            width: 15
            height: width
            radius: width / 2
            color: Style.green
            border { width: 1.5; color: Style.card }

            Icon { anchors.centerIn: parent; anchors.alignWhenCentered: false; name: "check"; size: 10 }
        }
    }
    TextLabel {
        id: name

        objectName: "Title"
        anchors { left: emblem.right; right: parent.right; margins: card.inset }
        y: emblem.y
        height: emblem.height
        size: Style.fontSmall
        bold: true
        maxLines: 1
    }
    TextLabel {
        id: detail

        objectName: "Detail"
        anchors { left: preview.left; leftMargin: 2 }
        y: preview.y + preview.height + 2
        width: preview.width - Style.gapSmall - (novelty.visible ? novelty.width : solved.visible ? stars.width : 0)
        height: 18
        size: Style.fontTiny
        color: Style.textMuted
        maxLines: 1
    }
    Row {
        id: stars

        anchors { right: name.right; verticalCenter: detail.verticalCenter }
        spacing: -1

        UIStarListItem { id: starLogic }
        Picture { objectName: "Star"; width: card.starSize; height: width; name: "star" }
        Picture { objectName: "Star"; width: card.starSize; height: width; name: "star" }
        Picture { objectName: "Star"; width: card.starSize; height: width; name: "star" }
    }
    Rectangle {
        id: novelty

        objectName: "New"
        anchors { right: name.right; verticalCenter: detail.verticalCenter }
        // A narrow card has room only for a dot.
        width: card.narrow ? height : word.width + Style.gap
        height: card.narrow ? 10 : 15
        radius: height / 2
        color: Style.accent

        TextLabel {
            id: word

            anchors.centerIn: parent
            visible: !card.narrow
            key: "levels_new"
            size: 10
            bold: true
            color: Style.textOnBright
        }
    }
}
