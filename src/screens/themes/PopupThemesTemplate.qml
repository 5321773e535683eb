import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupThemes"
    z: 20
    key: "themes_title_board"

    PopupThemes {
        btnClose: frame.closeButton
        scrollView: frame.scrollView
        table: cards
        item: ThemeCard {
            width: cards.cellWidth
        }
    }
    ThemeGrid {
        id: cards

        columns: 3
    }
}
