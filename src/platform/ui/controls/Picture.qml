import QtQuick
import Tavrin.Ui

// A drawing, rendered for the pixels that it covers. Animate its scale, not its size, which renders it again.
Sprite {
    id: picture

    // A file of assets/pictures, without its extension. For anything else, set `source`.
    property string name
    // How much finer than its size it is rendered, for a picture that is shown scaled up.
    property real detail: 1
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror

    source: Style.pictureUrl(name)

    Image {
        id: image

        property bool isSized: false
        readonly property real pixels: Viewport.scale * picture.detail
        readonly property size room: Qt.size(Math.ceil(picture.settledSize.width * pixels),
                                             Math.ceil(picture.settledSize.height * pixels))

        anchors.fill: parent
        // The source waits for the size, or it would first be drawn at its own.
        source: isSized ? picture.tintedSource : ""
        onRoomChanged: {
            sourceSize = room
            isSized = room.width > 0 && room.height > 0
        }
        fillMode: Image.PreserveAspectFit
    }
}
