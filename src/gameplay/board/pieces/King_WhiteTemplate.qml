import QtQuick
import Tavrin.Gameplay

// A white king, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/King_White"
    shape: "king"
    material: "boxwood"
}
