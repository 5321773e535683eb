import QtQuick
import Tavrin.Gameplay

// A board theme in a list. Give it a width.
ThemeTile {
    id: card

    objectName: "ThemeCard"

    ThemeItem {
        texBoard: card.board
        select: card.mark
        button: card
        objLock: card.lock
        nameThemes: card.caption
    }
}
