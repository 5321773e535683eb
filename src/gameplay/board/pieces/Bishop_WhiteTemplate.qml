import QtQuick
import Tavrin.Gameplay

// A white bishop, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/Bishop_White"
    shape: "bishop"
    material: "boxwood"
}
