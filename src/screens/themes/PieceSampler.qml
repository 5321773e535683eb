import QtQuick
import Tavrin.Framework

// Six pieces of a theme in two rows. Give it a width, and a source to each piece.
Grid {
    readonly property alias king: king
    readonly property alias queen: queen
    readonly property alias rook: rook
    readonly property alias bishop: bishop
    readonly property alias knight: knight
    readonly property alias pawn: pawn

    columns: 3

    component Piece: Picture {
        width: parent.width / 3
        height: width
    }

    Piece { id: king }
    Piece { id: queen }
    Piece { id: rook }
    Piece { id: bishop }
    Piece { id: knight }
    Piece { id: pawn }
}
