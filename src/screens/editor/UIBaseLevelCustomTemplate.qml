import QtQuick
import Tavrin.Gameplay
import Tavrin.Screens

// The position editor, as a page of the menu.
Item {
    id: page

    readonly property real fullWidth: width - 2 * Style.gap

    objectName: "Editor"
    anchors.fill: parent

    component Place: Rectangle {
        property alias icon: ghost.name

        width: (page.fullWidth - Style.tapSize - Style.gapTiny - 6 * places.spacing) / 7
        height: Style.tapSize
        radius: Style.radiusSmall
        color: Style.sunken

        Icon { id: ghost; anchors.centerIn: parent; size: Style.iconSmall; tint: Style.line }
    }
    component Disc: Rectangle {
        width: Style.iconSmall
        height: width
        radius: width / 2
        border.color: Style.textMuted
    }
    component PaletteSwitch: IconButton {
        property color offered
        property color current

        radius: Style.radiusSmall

        Disc { x: 8; y: 7; color: parent.current }
        Disc { x: 18; y: 15; color: parent.offered }
    }
    component SideSwitch: CardButton {
        id: sideSwitch

        property alias key: sideName.key

        width: 72
        height: Style.buttonHeight
        color: Style.raised

        TextLabel {
            anchors { fill: parent; margins: Style.gapTiny; bottomMargin: parent.height / 2 + 2 }
            key: "custom_side"
            size: Style.fontTiny
            color: Style.textMuted
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: sideName

            anchors { fill: parent; margins: Style.gapTiny; topMargin: parent.height / 2 - 5 }
            bold: true
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
    component Tool: IconButton {
        height: Style.buttonHeight
    }
    component Fact: TextLabel {
        width: (facts.width - facts.columnSpacing) / 2
        height: facts.height / 2
        size: Style.fontSmall
    }
    component Dot: Rectangle {
        width: Style.gapSmall
        height: width
        radius: width / 2
        border.color: Style.line
    }

    UIBaseLevelCustom {
        btnBlackPieces: toBlackPieces
        btnWhitePieces: toWhitePieces
        btnClearPieces: clear
        btnDefaultPieces: startPosition
        btnPlayCustomGame: play
        btnShareCustomGame: share
        btnSelectWhiteColor: toWhiteSide
        btnSelectBlackColor: toBlackSide
        btnDelete: remove
        board: editing.board
        tablePieces: places
        piecePanel: pieces
        infoLabel: advice
        imageInfo: explanation
        infoPanel: savedLevel
        info1: kind
        info2: control
        info3: limit
        info4: progress
    }

    Column {
        anchors.centerIn: parent
        width: page.fullWidth
        spacing: Style.gapSmall

        EditingBoard {
            id: editing

            objectName: "EditorBoard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.fullWidth, page.height - middle.height - tools.height - 3 * Style.gapSmall)
            coordinates: true

            Card {
                id: explanation

                anchors.centerIn: parent
                width: 88
                height: width
                visible: opacity > 0
                radius: width / 2
                color: Style.faded(Style.ground, 0.85)

                Icon { anchors.centerIn: parent; name: "drag"; size: 48 }
            }
        }
        Item {
            id: middle

            width: parent.width
            height: advice.y + advice.height

            Row {
                id: pieces

                spacing: Style.gapTiny

                PaletteSwitch { id: toBlackPieces; objectName: "BtnBlackPieces"; offered: Style.shade; current: Style.ivory }
                PaletteSwitch {
                    id: toWhitePieces

                    objectName: "BtnWhitePieces"
                    visible: false
                    offered: Style.ivory
                    current: Style.shade
                }
                Row {
                    id: places

                    spacing: 2

                    Place { objectName: "PalettePawn" }
                    Place { objectName: "PaletteKnight" }
                    Place { objectName: "PaletteBishop" }
                    Place { objectName: "PaletteRook" }
                    Place { objectName: "PaletteQueen" }
                    Place { objectName: "PaletteWhiteKing"; icon: "crown" }
                    Place { objectName: "PaletteBlackKing"; icon: "crown" }
                }
            }
            TextLabel {
                id: advice

                y: Style.tapSize + 2
                width: parent.width
                height: 18
                key: "editor_advice"
                size: Style.fontTiny
                color: Style.textMuted
                maxLines: 1
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                id: savedLevel

                objectName: "SavedLevel"
                anchors.fill: parent
                visible: false

                Grid {
                    id: facts

                    width: parent.width - remove.width - Style.gapSmall
                    height: Style.tapSize
                    columns: 2
                    columnSpacing: Style.gapSmall

                    Fact { id: kind; bold: true }
                    Fact { id: control }
                    Fact { id: limit }
                    Fact { id: progress }
                }
                IconButton {
                    id: remove

                    objectName: "BtnDelete"
                    anchors.right: parent.right
                    kind: "danger"
                    icon: "trash"
                }
                Row {
                    id: dots

                    objectName: "PageDots"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    spacing: Style.gapSmall

                    SwipeCustomLevel {
                        point: newPosition
                        pointTemplate: Dot {}
                        grid: dots
                    }
                    Dot { id: newPosition }
                }
            }
        }
        Row {
            id: tools

            spacing: Style.gapTiny

            Tool { id: clear; objectName: "BtnClearPieces"; icon: "clear" }
            Tool { id: startPosition; objectName: "BtnDefaultPieces"; icon: "restart" }
            Tool { id: share; objectName: "BtnShareCustomGame"; icon: "share" }
            SideSwitch { id: toBlackSide; objectName: "BtnSelectBlackColor"; key: "White" }
            SideSwitch { id: toWhiteSide; objectName: "BtnSelectWhiteColor"; key: "Black"; visible: false }
            TextButton {
                id: play

                objectName: "BtnPlayCustomGame"
                width: page.fullWidth - 3 * clear.width - toBlackSide.width - 4 * tools.spacing
                icon: "play"
                key: "editor_play"
            }
        }
    }
}
