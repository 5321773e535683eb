import QtQuick
import Tavrin.Gameplay

BoardNode {
    prefab: "Prefabs/BoardSquare"

    SquareMarks {
        anchors.fill: parent
    }
}
