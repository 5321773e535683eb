import QtQuick
import Tavrin.Gameplay

// A black bishop, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/Bishop_Black"
    shape: "bishop"
    material: "ebony"
}
