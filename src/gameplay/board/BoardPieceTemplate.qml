import QtQuick
import Tavrin.Gameplay

// A piece as it is seen from above. SolidBoard gives it its solid form.
BoardNode {
    id: node

    // The picture fills its square at this scale, which is the themes' usual one.
    readonly property real fullScale: 0.8

    prefab: "Prefabs/BoardPiece"

    BasePiece {
        id: piece

        spritePiece: picture
        destroyAnimation: burst
    }

    Picture {
        id: picture

        anchors.fill: parent
        detail: 2
        // The drawings are lit from the left, so none is shown mirrored. A piece in the air is nearer to the eye.
        scale: Math.abs(piece.spriteScale.x) / node.fullScale * (1 + 0.14 * Math.sqrt(Math.max(0, node.place.y)))
    }

    Loader {
        id: burst

        anchors.fill: parent
        visible: false
        active: visible
        sourceComponent: CaptureBurst { piece: picture.source }
    }
}
