import QtQuick
import Tavrin.Gameplay

// A named value between two buttons that step it back and forth.
Card {
    id: stepper

    property alias key: caption.key
    readonly property alias value: valueLabel
    readonly property alias previous: previousButton
    readonly property alias next: nextButton

    width: parent.width
    height: Style.tapSize + 2 * Style.gapTiny
    color: Style.ground

    component Line: TextLabel {
        x: Style.tapSize + Style.gapSmall
        width: stepper.width - 2 * x
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
    }
    component Step: IconButton {
        y: Style.gapTiny
        radius: Style.radius - Style.gapTiny
    }

    Step { id: previousButton; anchors { left: parent.left; leftMargin: Style.gapTiny } icon: "chevron-left" }
    Line { id: caption; y: Style.gapTiny; height: 18; size: Style.fontTiny; color: Style.textMuted }
    Line { id: valueLabel; y: caption.y + caption.height - 2; height: 26; size: Style.fontButton; bold: true }
    Step { id: nextButton; anchors { right: parent.right; rightMargin: Style.gapTiny } icon: "chevron-right" }
}
