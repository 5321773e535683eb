import QtQuick
import Tavrin.Gameplay

// A white queen, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/Queen_White"
    shape: "queen"
    material: "boxwood"
}
