import QtQuick
import Tavrin.Ui

// The thin bar that shows where a vertical view stands. It can be dragged, which a long list needs.
MouseArea {
    id: track

    required property ScrollViewBase view
    required property Flickable flickable
    readonly property real travel: height - thumb.height

    function follow(pointerY: real) {
        view.position = (pointerY - thumb.height / 2) / travel
    }

    anchors.right: parent?.right
    width: Style.gapSmall
    height: view.height
    visible: !view.horizontal && flickable.contentHeight > flickable.height + 1
    enabled: flickable.interactive
    preventStealing: true
    onPressed: mouse => follow(mouse.y)
    onPositionChanged: mouse => follow(mouse.y)
    onReleased: view.finishDrag()

    Rectangle {
        id: thumb

        anchors { right: parent.right; rightMargin: 2 }
        y: track.view.position * track.travel
        width: 3
        height: Math.max(Style.gapLarge, track.height * track.flickable.visibleArea.heightRatio)
        radius: width / 2
        color: Style.faded(Style.ivory, track.pressed || track.flickable.moving ? 0.5 : 0.18)
    }
}
