import QtQuick
import Tavrin.Framework

PointerArea {
    anchors.fill: parent
    z: 90

    PopupLoadingBar {
        progressBar: percent
    }
    Label {
        id: percent

        objectName: "LoadingProgress"
    }
}
