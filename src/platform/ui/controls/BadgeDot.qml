import QtQuick
import Tavrin.Ui

// The mark of something new.
Rectangle {
    width: 12
    height: width
    radius: width / 2
    color: Style.red
    border.width: 2
    border.color: Style.card
}
