import QtQuick
import Tavrin.Gameplay

// A black queen, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/Queen_Black"
    shape: "queen"
    material: "ebony"
}
