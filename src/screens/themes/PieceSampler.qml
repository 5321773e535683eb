import QtQuick
import Tavrin.Framework

// Six pieces of a theme in two rows. Give it a width, and sources to its `pieces`.
Grid {
    id: sampler

    readonly property list<Sprite> pieces: [king, queen, rook, bishop, knight, pawn]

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
