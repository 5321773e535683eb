import QtQuick
import Tavrin.Framework

// The desktop's rewarded ad.
OverlayPage {
    property alias mark: markLabel.text
    property alias kicker: kickerLabel.text
    property alias heading: headingLabel.text
    property alias tip: tipLabel.text
    property alias picture: piece.source
    property alias countdown: countdownLabel.text
    property alias warning: warningLabel.text
    property alias progress: bar.value

    objectName: "AdCard"

    Rectangle {
        y: -(Style.tapSize + height) / 2 - Style.gapSmall
        width: markLabel.width + 2 * Style.gap
        height: 28
        radius: Style.radiusSmall
        color: Style.gold

        TextLabel {
            id: markLabel

            anchors.centerIn: parent
            size: Style.fontSmall
            maxLines: 1
            bold: true
            color: Style.textOnBright
        }
    }
    Card {
        y: (footer.y - height) / 2
        width: parent.width
        height: lesson.height + 3 * Style.gapLarge
        radius: Style.radiusLarge

        Column {
            id: lesson

            anchors.centerIn: parent
            width: parent.width - 2 * Style.gapLarge
            spacing: Style.gapSmall

            Item {
                width: parent.width
                height: disc.height + Style.gap

                Rectangle {
                    id: disc

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 168
                    height: width
                    radius: width / 2
                    color: Style.wood
                    border.width: Style.gapSmall
                    border.color: Qt.darker(Style.wood, 1.5)

                    Picture {
                        id: piece

                        anchors.fill: parent
                        anchors.margins: Style.gapLarge
                    }
                }
            }
            TextLabel {
                id: kickerLabel

                width: parent.width
                bold: true
                color: Style.accent
                horizontalAlignment: Text.AlignHCenter
            }
            TextLabel {
                id: headingLabel

                width: parent.width
                size: Style.fontHuge
                maxLines: 1
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            TextLabel {
                id: tipLabel

                objectName: "Tip"
                width: parent.width
                size: Style.fontHeading
                maxLines: 4
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Column {
        id: footer

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.gapSmall
        width: parent.width
        spacing: Style.gapSmall

        TextLabel {
            id: countdownLabel

            objectName: "Countdown"
            width: parent.width
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        ProgressBar {
            id: bar

            width: parent.width
            // Time runs from the left in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
        }
        TextLabel {
            id: warningLabel

            width: parent.width
            size: Style.fontSmall
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
