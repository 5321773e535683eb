import QtQuick
import Tavrin.Startup

Item {
    anchors.fill: parent

    SplashScene {
    }
    Image {
        anchors.centerIn: parent
        source: "qrc:/assets/pictures/logo.svg"
    }
}
