import QtQuick
import Tavrin.Ui

// The thin bar that shows where a vertical view stands. It can be dragged, which a long list needs.
ScrollIndicatorBase {
    id: bar

    required property Flickable flickable
    readonly property real travel: height - thumb.height

    function follow(pointerY: real) {
        value = (pointerY - thumb.height / 2) / travel
    }

    anchors.right: parent?.right
    width: Style.gapSmall
    height: view?.height ?? 0
    visible: !(view?.horizontal ?? true) && flickable.contentHeight > flickable.height + 1

    MouseArea {
        id: track

        anchors.fill: parent
        enabled: bar.flickable.interactive
        preventStealing: true
        onPressed: mouse => bar.follow(mouse.y)
        onPositionChanged: mouse => bar.follow(mouse.y)
        onReleased: bar.view.finishDrag()
    }
    Rectangle {
        id: thumb

        anchors { right: parent.right; rightMargin: 2 }
        y: bar.value * bar.travel
        width: 3
        height: Math.max(Style.gapLarge, bar.height * bar.flickable.visibleArea.heightRatio)
        radius: width / 2
        color: Style.faded(Style.ivory, track.pressed || bar.flickable.moving ? 0.5 : 0.18)
    }
}
