import QtQuick
import Tavrin.Ui
import Tavrin.Framework

// Text that the player types. To a component it is a Label.
Label {
    id: field

    property alias placeholderKey: placeholder.key
    property bool multiline: false
    readonly property alias input: editor

    implicitWidth: parent?.width ?? 0
    implicitHeight: multiline ? 2 * Style.rowHeight : Style.buttonHeight
    color: Style.text

    Card {
        anchors.fill: parent
        color: Style.sunken
        border.color: editor.activeFocus ? Style.accent : Style.line
    }
    TextLabel {
        id: placeholder

        anchors.fill: parent
        anchors.margins: Style.gap
        visible: field.text === "" && !editor.activeFocus
        color: Style.textDisabled
        verticalAlignment: editor.verticalAlignment
    }
    TextInput {
        id: editor

        anchors.fill: parent
        padding: Style.gap
        clip: true
        text: field.text
        color: field.color
        selectionColor: Style.accent
        selectedTextColor: Style.textOnBright
        selectByMouse: true
        activeFocusOnTab: true
        font.family: Style.fontFamily
        font.pixelSize: Style.fontBody
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        onTextEdited: field.text = text
    }
}
