import QtQuick
import Tavrin.Gameplay

// A white rook, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/Rook_White"
    shape: "rook"
    material: "boxwood"
}
