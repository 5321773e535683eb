import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    component Term: Card {
        property alias icon: glyph.name
        readonly property alias label: label

        // The parent is always a row.
        width: (parent.width - parent.spacing) / 2 // qmllint disable type
        height: 40
        radius: Style.radiusSmall
        color: Style.sunken
        border.width: 0

        Icon {
            id: glyph

            anchors { left: parent.left; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
            size: Style.iconSmall
            tint: Style.wood
        }
        TextLabel {
            id: label

            anchors.fill: parent
            anchors.leftMargin: glyph.width + 2 * Style.gapSmall
            anchors.rightMargin: Style.gapTiny
            size: Style.fontSmall
        }
    }

    objectName: "PopupLoadOut"
    z: 10
    spacing: Style.gapSmall

    PopupLoadOut {
        btnClose: frame.closeButton
        kindTitle: kind
        kindDescription: description
        strength: strength.label
        timeLine: limit.label
        txtTitle: frame.titleLabel
        txtSubTitle: advice
        nextLevel: play
        nextRestart: restart
        spriteIcon: emblem
        uiBoard: position.board
        rewardProgress: bar.rewards
    }

    Column {
        id: above

        width: parent.width
        spacing: Style.gapTiny

        Row {
            spacing: Style.gap

            Picture { id: emblem; objectName: "LevelIcon"; width: 52; height: width; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: above.width - emblem.width - Style.gap
                anchors.verticalCenter: parent.verticalCenter

                TextLabel { id: kind; objectName: "Kind"; width: parent.width; size: Style.fontButton; bold: true; maxLines: 1 }
                TextLabel { id: description; width: parent.width; size: Style.fontSmall; color: Style.textMuted; maxLines: 2 }
            }
        }
        TextLabel {
            id: advice

            objectName: "Advice"
            width: parent.width
            key: "loadout_subtitle"
            size: Style.fontSmall
            maxLines: 1
            color: Style.wood
            horizontalAlignment: Text.AlignHCenter
        }
    }
    BoardPicture {
        id: position

        objectName: "Position"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(frame.contentWidth, Math.floor(frame.contentRoom - above.height - below.height - 2 * frame.spacing))
        coordinates: true
    }
    Column {
        id: below

        width: parent.width
        spacing: Style.gap

        Row {
            width: parent.width
            spacing: Style.gapSmall

            // The linter cannot follow an alias of an inline component.
            Term { id: strength; icon: "robot"; label.objectName: "Strength" } // qmllint disable type property unqualified
            Term { id: limit; icon: "hourglass"; label.objectName: "TimeLine" } // qmllint disable type property unqualified
        }
        RewardBar { id: bar; width: parent.width }
    }

    footer: [
        TextButton { id: play; objectName: "BtnPlay"; width: parent.width; icon: "play"; key: "loadout_play" },
        TextButton { id: restart; objectName: "BtnRestart"; width: parent.width; visible: false; icon: "restart"; key: "_restart_game" }
    ]
}
