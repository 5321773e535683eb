import QtQuick
import Tavrin.Gameplay

// A black king, as the registry copies it by kind.
BoardPieceTemplate {
    prefab: "Prefabs/Black/King_Black"
    shape: "king"
    material: "ebony"
}
