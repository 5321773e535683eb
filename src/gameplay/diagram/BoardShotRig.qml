import QtQuick
import Tavrin.Gameplay

// What a shared picture shows. It has no size, and so draws nothing, until the first picture is taken.
Item {
    visible: false

    BoardShot {
        board: picture.board
        back: picture.color
    }
    BoardPicture {
        id: picture

        width: parent.width
        coordinates: true
    }
}
