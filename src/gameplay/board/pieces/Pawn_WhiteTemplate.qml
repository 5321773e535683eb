import QtQuick
import Tavrin.Gameplay

// A white pawn, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/White/Pawn_White"
    shape: "pawn"
    material: "boxwood"
}
