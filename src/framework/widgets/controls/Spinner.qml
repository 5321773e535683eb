import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// The wait spinner. It is not seen until `waiter` is shown or `running` is set.
Item {
    id: spinner

    readonly property alias waiter: logic
    property alias running: logic.shown
    property alias tint: ring.tint
    property real size: Style.iconLarge

    implicitWidth: size
    implicitHeight: size

    ImageWaiter {
        id: logic

        image: ring
    }
    Icon {
        id: ring

        anchors.fill: parent
        visible: false
        name: "spinner"
        tint: Style.accent
    }
}
