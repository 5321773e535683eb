import QtQuick
import Tavrin.Gameplay

// A white knight, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/Knight_White"
    shape: "knight"
    material: "boxwood"
}
