import QtQuick
import Tavrin.Gameplay
import Tavrin.Ui

// The five marks that one square of a board can show.
Item {
    readonly property alias plane: plane

    // Loads its drawing only when it is first shown: a board has hundreds of marks, and shows a few.
    component Mark: Sprite {
        id: mark

        property string name

        anchors.fill: parent
        visible: false
        source: "qrc:/assets/marks/" + name + ".svg"

        Loader {
            anchors.fill: parent
            active: mark.visible
            sourceComponent: Picture { source: mark.source; tint: mark.tint }
        }
    }

    BasePlane {
        id: plane

        hint: hint
        select: select
        hintPiece: hintPiece
        spriteCheck: hintPiece
        ckeck: check
        help: help
    }

    Mark { id: hint; name: "target" }
    Mark { id: select; name: "last-move" }
    Mark { name: "piece-outline"; visible: hintPiece.visible }
    Mark { id: hintPiece; name: "piece" }
    Mark { id: check; name: "check" }
    Mark { id: help; name: "hint" }
}
