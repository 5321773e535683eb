import QtQuick
import Tavrin.Screens

Item {
    id: scene

    readonly property real columnWidth: width - 2 * Style.gap

    anchors.fill: parent

    RulesScene {}
    UiBaseRules {
        btnClose: back
        pieceTexture: piece
        pieceTitle: name
        pieceDiscription: description
        scrollView: scroller
        boardParent: board
    }

    IconButton {
        id: back

        objectName: "BtnClose"
        anchors { left: parent.left; leftMargin: Style.gap }
        y: Style.gapSmall
        icon: "back"
    }
    TextLabel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        width: scene.width - 2 * (Style.gap + back.width + Style.gapSmall)
        key: "rules_title"
        size: Style.fontTitle
        bold: true
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
    }

    Card {
        id: page

        anchors.left: parent.left
        anchors.leftMargin: Style.gap
        anchors.top: back.bottom
        anchors.topMargin: Style.gapSmall
        anchors.bottom: board.top
        anchors.bottomMargin: Style.gap
        width: scene.columnWidth

        Rectangle {
            id: medal

            anchors { left: parent.left; leftMargin: Style.gap }
            y: Style.gap
            width: 48
            height: width
            radius: Style.radius
            color: Style.wood

            Picture {
                id: piece

                objectName: "PiecePicture"
                anchors.fill: parent
                anchors.margins: 2
            }
        }
        TextLabel {
            id: name

            objectName: "PieceTitle"
            anchors { left: medal.right; right: parent.right; margins: Style.gap; verticalCenter: medal.verticalCenter }
            size: Style.fontTitle
            bold: true
            maxLines: 1
        }
        PointerArea {
            id: pageArea

            anchors.fill: parent
        }
        ScrollView {
            id: scroller

            anchors.fill: parent
            anchors.margins: Style.gap
            anchors.topMargin: medal.y + medal.height + Style.gapSmall
            indicatorOffset: Style.gapSmall

            TextLabel {
                id: description

                objectName: "PieceDescription"
                width: parent.width
                size: Style.fontSmall
            }
        }
    }

    Item {
        id: board

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: next.top
        anchors.bottomMargin: Style.gap
        width: Math.min(scene.columnWidth, scene.height - 320)
        height: width
    }
    PointerArea {
        id: boardArea

        objectName: "SwipeArea"
        anchors.top: board.top
        anchors.bottom: board.bottom
        width: scene.width
    }

    IconButton {
        objectName: "BtnPrevious"
        anchors.left: parent.left
        anchors.leftMargin: Style.gap
        anchors.bottom: next.bottom
        width: next.width
        icon: "chevron-left"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: next.verticalCenter
        width: points.width + 2 * Style.gap
        height: 26
        radius: height / 2
        color: Style.line

        Row {
            id: points

            anchors.centerIn: parent
            spacing: Style.gapSmall

            SwipePoint {}
            Repeater {
                model: 6

                Rectangle {
                    required property int index

                    objectName: index
                    width: 9
                    height: width
                    radius: width / 2
                    color: index === 0 ? "white" : "black"
                }
            }
        }
    }
    IconButton {
        id: next

        objectName: "BtnNext"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.gap
        width: 72
        kind: "primary"
        icon: "chevron-right"
    }

    RulesInstaller {}
    // After the installer, so that it is awake when the installer's manager asks for it.
    SwipeManager {
        // The linter does not know a QList of objects as a list.
        coliders: [pageArea, boardArea] // qmllint disable type property
    }
}
