import QtQuick
import Tavrin.Ui

// A panel with soft corners.
Rectangle {
    radius: Style.radius
    color: Style.card
    border.width: 1
    border.color: Qt.lighter(color, 1.22)
}
