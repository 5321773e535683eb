import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupUserReporting"
    z: 20
    key: "report_title"
    spacing: Style.gapSmall

    footer: TextButton {
        id: send

        objectName: "BtnSend"
        width: parent.width
        icon: "mail"
        key: "report_send"

        Spinner {
            anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
            size: Style.icon
            running: !send.enabled
        }
    }

    PopupUserReporting {
        id: report

        btnClose: frame.closeButton
        btnSend: send
        email: address
        lblEmail: addressCaption
        subject: subjects
        description: story
    }
    TextLabel {
        id: addressCaption

        objectName: "LblEmail"
        width: parent.width
        key: "report_email"
    }
    TextField {
        id: address

        objectName: "Email"
    }
    TextLabel {
        width: parent.width
        key: "report_subject"
    }
    Row {
        id: subjects

        spacing: Style.gapSmall

        Repeater {
            model: ["problem", "idea", "other"]

            TextButton {
                required property string modelData

                objectName: "Subject_" + modelData
                width: (frame.contentWidth - 2 * subjects.spacing) / 3
                height: Style.tapSize
                size: Style.fontSmall
                kind: report.savedValue === text ? "positive" : "secondary"
                key: "report_subject_" + modelData
            }
        }
    }
    TextLabel {
        width: parent.width
        key: "report_description"
    }
    TextField {
        id: story

        objectName: "Description"
        multiline: true
    }
}
