import QtQuick
import Tavrin.Gameplay

// A black knight, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/Knight_Black"
    shape: "knight"
    material: "ebony"
}
