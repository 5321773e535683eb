import QtQuick
import Tavrin.Gameplay

// A captured piece in a row of the game screen.
Picture {
    width: Style.iconSmall
    height: Style.iconSmall
}
