import QtQuick
import Tavrin.Framework

// The desktop's consent form and review prompt. The texts arrive translated.
PopupFrame {
    id: prompt

    property alias icon: emblem.icon
    property alias heading: question.text
    property alias message: explanation.text
    // Each has an `icon` and a `text`.
    property var points: []
    property alias note: smallPrint.text
    property alias accept: yes.text
    property alias decline: no.text

    closable: false
    padding: Style.gapLarge - Style.gapTiny

    footer: [
        TextButton {
            id: yes

            objectName: "BtnAccept"
            width: parent.width
        },
        TextButton {
            id: no

            objectName: "BtnDecline"
            width: parent.width
            kind: "secondary"
        }
    ]

    Prompt {
        btnAccept: yes
        btnDecline: no
    }
    Emblem {
        id: emblem
    }
    TextLabel {
        id: question

        width: parent.width
        size: Style.fontTitle
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    TextLabel {
        id: explanation

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    Repeater {
        model: prompt.points

        Rectangle {
            id: point

            required property var modelData

            width: prompt.contentWidth
            height: pointText.height + 2 * Style.gap
            radius: Style.radius
            color: Style.ground

            Icon {
                id: pointIcon

                anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
                name: point.modelData.icon
                tint: Style.wood
            }
            TextLabel {
                id: pointText

                anchors { left: pointIcon.right; right: parent.right; margins: Style.gap }
                y: Style.gap
                size: Style.fontSmall
                text: point.modelData.text
            }
        }
    }
    TextLabel {
        id: smallPrint

        objectName: "Note"
        width: parent.width
        visible: text !== ""
        size: Style.fontSmall
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
