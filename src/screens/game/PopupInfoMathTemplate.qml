import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    component Heading: TextLabel {
        width: parent.width
        size: Style.fontSmall
        bold: true
        maxLines: 1
        color: Style.textMuted
    }

    component Swatches: Grid {
        width: parent.width
        columns: 4
        spacing: Style.gapSmall
    }

    key: "info_title"
    spacing: Style.gapSmall

    PopupInfoMath {
        btnClose: frame.closeButton
        btnShare: share
        btnCopy: copy
        grid: moves
        gridBoard: boards
        gridPiece: pieces
        noInfos: empty
        lblFen: fen

        item: ThemeSwatch {
            id: board

            ThemeItem { button: board; texBoard: board.board; select: board.mark; objLock: board.lock; nameThemes: board.name }
        }

        piece: ThemeSwatch {
            id: set

            squares: 2

            ThemeItemPieces {
                button: set
                texBoard: set.board
                select: set.mark
                objLock: set.lock
                nameThemes: set.name
                blur: veil
                textures: [king, queen]
            }

            Picture { id: king; width: parent.height; height: width }
            Picture { id: queen; x: width; width: parent.height; height: width }
            Rectangle { id: veil; anchors.fill: parent; color: Style.faded(Style.raised, 0.6) }
        }
    }

    Rectangle {
        width: parent.width
        height: Math.max(96, Math.min(224, frame.contentRoom - rest.height - frame.spacing))
        radius: Style.radiusSmall
        color: Style.sunken

        ScrollView {
            anchors.fill: parent
            // Moves are written from the left in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Grid { id: moves; width: parent.width; columns: 2 }
        }

        TextLabel {
            id: empty

            objectName: "NoMoves"
            anchors { fill: parent; margins: Style.margin }
            key: "info_no_moves"
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Column {
        id: rest

        width: parent.width
        spacing: Style.gapSmall

        Row {
            spacing: Style.gapSmall

            Column {
                width: rest.width - 2 * (Style.tapSize + Style.gapSmall)
                topPadding: Style.gapTiny

                Heading { key: "info_position" }
                TextLabel { id: fen; objectName: "Fen"; width: parent.width; size: Style.fontSmall; maxLines: 1 }
            }

            IconButton { id: copy; objectName: "BtnCopy"; icon: "copy" }
            IconButton { id: share; objectName: "BtnSharePosition"; icon: "share" }
        }

        Heading { key: "info_boards" }
        Swatches { id: boards }
        Heading { key: "info_pieces" }
        Swatches { id: pieces }
    }
}
