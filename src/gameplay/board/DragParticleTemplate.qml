import QtQuick
import Tavrin.Gameplay

// The mark under the selected piece.
BoardNode {
    prefab: "Prefabs/DragParticle"
    visible: false

    BaseBoardObject {}

    Picture {
        anchors.fill: parent
        source: "qrc:/assets/marks/selection.svg"
    }
}
