import QtQuick
import Tavrin.Ui

// The portrait column that holds every scene, popup and toast. In a right-to-left language its rows, lists and anchors
// run from the right; what reads the same in every language, such as a board or a move, turns that off for itself.
Item {
    LayoutMirroring.enabled: Viewport.rightToLeft
    LayoutMirroring.childrenInherit: true
}
