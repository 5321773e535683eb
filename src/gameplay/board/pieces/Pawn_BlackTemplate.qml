import QtQuick
import Tavrin.Gameplay

// A black pawn, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/Pawn_Black"
    shape: "pawn"
    material: "ebony"
}
