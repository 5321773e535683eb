import QtQuick
import Tavrin.Framework
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupThemesPiece"
    z: 20
    key: "themes_title_pieces"

    PopupThemesPiece {
        btnClose: frame.closeButton
        scrollView: frame.scrollView
        table: cards
        item: PieceThemeCard {
            width: cards.cellWidth
        }
    }
    ThemeGrid {
        id: cards

        columns: 2
    }
}
