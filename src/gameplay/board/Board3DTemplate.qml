import QtQuick
import Tavrin.Gameplay

// The board of a match, as large as its parent allows. GameManager finds its objects by name and clones them.
BoardView {
    id: board

    // GameManager scales the step between the two marker rooks by these factors; the markers stand so that the result
    // is exactly one square.
    readonly property vector3d markerStep: Qt.vector3d(squareSide / 0.944, 0, squareSide / 1.04)
    readonly property vector3d h1: Qt.vector3d(3.5 * squareSide, 0, 3.5 * squareSide)
    readonly property bool canDrawSolids: GraphicsInfo.api !== GraphicsInfo.Software

    // A square's place as the markers measure it.
    function home(file: int, rank: int): vector3d {
        return h1.minus(markerStep.times(Qt.vector3d(8 - file, 0, rank - 1)))
    }

    anchors.fill: parent
    // A board reads the same in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    stage: stage
    squareLayer: squareLayer
    pieceLayer: pieceLayer
    // Steep enough that a king does not hide the pawn behind it, and the board stays large.
    pitch: 64
    fieldOfView: 22

    Item {
        objectName: "Script1"

        QuorinScriptObject {}
    }

    BoardShotRig {}

    Item {
        id: stage

        anchors.centerIn: parent
        width: Math.min(board.width, board.height)
        height: width
        // Where Qt draws without a graphics interface there is no 3D, and the flat board is tilted instead.
        transform: Matrix4x4 {
            matrix: board.perspective && !board.canDrawSolids ? board.tilt(surface.square) : Qt.matrix4x4()
        }

        BoardSurface {
            id: surface

            anchors.fill: parent
            turned: board.turned
            frame: board.perspective ? board.solidFrame : 0.3
            radius: board.perspective ? 0 : rim * 0.6

            Item {
                id: squareLayer

                anchors.fill: parent

                BoardSquareTemplate { objectName: "plane_a8"; place: board.h1.times(-1) }
                BoardSquareTemplate { objectName: "plane_h1"; place: board.h1 }
            }

            Item {
                anchors.fill: parent

                DragParticleTemplate { objectName: "DragParticle"; place: board.home(5, 1) }
            }
        }

        Item {
            id: pieceLayer

            anchors { fill: parent; margins: surface.rim }
            visible: !solid.active
        }

        // Made on demand: most matches never leave the top-down view, and start sooner without it.
        Loader {
            id: solid

            anchors.fill: parent
            active: board.perspective && board.canDrawSolids
            onActiveChanged: setSource(active ? "SolidBoard.qml" : "", { board, surface, pieces: pieceLayer })
        }
    }

    Item {
        visible: false

        BoardNode { objectName: "black_rook_scaled_a8"; place: board.home(1, 8); material: "ebony" }
        BoardNode { objectName: "white_rook_scaled_h1"; place: board.home(8, 1); material: "boxwood" }

        Item {
            objectName: "chessboard_min2"

            BoardPieceTemplate { objectName: "bishop"; shape: "bishop"; place: board.home(6, 1) }
            BoardPieceTemplate { objectName: "queen"; shape: "queen"; place: board.home(4, 1) }
            BoardPieceTemplate { objectName: "king"; shape: "king"; place: board.home(5, 1) }
            BoardPieceTemplate { objectName: "knight"; shape: "knight"; place: board.home(7, 1); heading: 172 }
            BoardPieceTemplate { objectName: "oponents_knight"; shape: "knight"; place: board.home(7, 3); heading: -14 }
            BoardPieceTemplate { objectName: "pawn"; shape: "pawn"; place: board.home(8, 2) }
            BoardPieceTemplate { objectName: "rook"; shape: "rook"; place: board.home(8, 1) }
        }
    }
}
