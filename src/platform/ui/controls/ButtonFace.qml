import QtQuick
import Tavrin.Ui

// The raised body of a button. What is declared in it lies on the face and sinks with it.
Item {
    id: body

    required property Button button
    // "primary", "secondary", "positive", "danger" or "quiet".
    property string kind: "secondary"
    property real radius: Style.radius
    property color color: {
        if (flat)
            return "transparent"
        if (!enabled)
            return Style.faded(Style.raised, 0.6)
        return { primary: Style.accent, positive: Style.green, danger: Style.red }[kind] ?? Style.line
    }
    // The colour for what lies on the face.
    readonly property color ink: {
        if (!enabled)
            return Style.textDisabled
        return kind === "primary" || kind === "positive" ? Style.textOnBright : Style.text
    }
    readonly property bool flat: kind === "quiet"
    readonly property real lip: flat || !enabled ? 0 : Style.lip
    default property alias content: face.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: body.lip
        visible: body.lip > 0
        radius: body.radius
        color: Qt.darker(body.color, 1.5)
    }
    Rectangle {
        id: face

        y: body.button.pressed ? body.lip : 0
        width: body.width
        height: body.height - body.lip
        radius: body.radius
        color: {
            const glow = body.button.pressed ? 0.16 : body.button.hovered && enabled ? 0.08 : 0
            if (body.flat)
                return Style.faded(Style.ivory, glow)
            return body.button.pressed ? Qt.darker(body.color, 1.12) : Qt.lighter(body.color, 1 + glow)
        }
    }
}
