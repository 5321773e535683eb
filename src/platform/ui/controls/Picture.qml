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

        readonly property real pixels: Viewport.scale * picture.detail

        anchors.fill: parent
        source: width > 0 && height > 0 ? picture.tintedSource : ""
        sourceSize: Qt.size(Math.ceil(width * pixels), Math.ceil(height * pixels))
        fillMode: Image.PreserveAspectFit
    }
}
