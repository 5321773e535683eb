import QtQuick
import Tavrin.Gameplay

// A black rook, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/Rook_Black"
    shape: "rook"
    material: "ebony"
}
