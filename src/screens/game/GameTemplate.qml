import QtQuick
import Tavrin.Screens

// The scene of a match. The board is as wide as the column, and the two sides stay next to it.
Item {
    id: scene

    // The ring of the side that may act.
    readonly property color selectColor: Style.accent

    anchors.fill: parent

    GameScene { uiBaseGame: screen }
    // What the rewards that fly to the wallet are copied from.
    UIFlyRewardTemplate { visible: false }
    UIFlyDailyTemplate { visible: false }

    UIBaseGame {
        id: screen

        btnClose: back
        btnSettings: settings
        btnShopEnergy: energyCounter
        btnShopCoin: coinCounter
        btnReStep: undo
        btnBoost: hint
        viewButton: view
        viewLabel: view.caption
        btnSubMenu: history
        btnShare: share
        boostCount: energy
        priceHelp: price
        selectColor: scene.selectColor
        playerName: player.nameLabel
        playerScore: player.scoreLabel
        userAvaterTexture: player.avatarPicture
        playerMoves: player.limitLabel
        aiMoves: engine.limitLabel
        aiLevel: engine.nameLabel
        animationTimePlayer: player.warning
        animationAIPlayer: engine.warning
        playerCircleTexture: player.circle
        aiCircleTexture: engine.circle
        parrentEffect: table
        checkEffect: Announcement { objectName: "CheckEffect"; key: "effect_check"; color: Style.red; size: Style.fontTitle; stay: 450 }
        checkmateEffect: Announcement { objectName: "CheckmateEffect"; key: "effect_checkmate"; color: Style.gold }
        patEffect: Announcement { objectName: "PatEffect"; key: "effect_stalemate"; color: Style.blue }
    }

    Item {
        id: top

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gapTiny }
        height: Style.tapSize

        IconButton { id: back; objectName: "BtnBack"; anchors.left: parent.left; kind: "quiet"; icon: "back" }
        IconButton { id: settings; objectName: "BtnSettings"; anchors.right: parent.right; kind: "quiet"; icon: "settings" }

        Row {
            anchors.centerIn: parent
            spacing: Style.gapSmall

            UIEnergyTimer { boostWithTime: energyCounter.note; time: energyCounter.note }
            WalletCounter { id: energyCounter; objectName: "btnShopEnergy"; width: 108; type: UIUserPanel.Energy }
            WalletCounter { id: coinCounter; objectName: "btnShopCoin"; width: 108; type: UIUserPanel.Coins }
        }
    }

    Item {
        id: middle

        readonly property real room: actions.y - top.y - top.height - 2 * Style.gapTiny
        readonly property real aroundBoard: engine.height + player.height + moves.height
        readonly property real spacing: Math.max(Style.gapTiny, Math.min(Style.gap, (room - aroundBoard - width) / 5))

        y: top.y + top.height + Style.gapTiny + (room - height) / 2
        width: parent.width
        height: moves.y + moves.height

        SideStrip {
            id: engine

            objectName: "Engine"
            anchors { left: parent.left; right: parent.right; margins: Style.gapSmall }
            avatar: "avatar-engine"
            selectColor: scene.selectColor
            capturesName: "EnemyChess"
            capturesViewName: "ScrollViewEnemy"

            Spinner { objectName: "WaiterRoot"; anchors { left: parent.left; leftMargin: -3 } y: -3; size: engine.height + 6; tint: Style.ivory }
        }

        Item {
            id: table

            anchors { top: engine.bottom; topMargin: middle.spacing; horizontalCenter: parent.horizontalCenter }
            width: Math.min(middle.width, middle.room - middle.aroundBoard - 3 * middle.spacing)
            height: width

            Board3DTemplate { id: board; objectName: "Board" }
        }

        SideStrip {
            id: player

            objectName: "Player"
            anchors { top: table.bottom; left: parent.left; right: parent.right; topMargin: middle.spacing; margins: Style.gapSmall }
            avatar: "avatar"
            selectColor: scene.selectColor
            capturesName: "PlayerChess"
            capturesViewName: "ScrollViewPlayer"
        }

        Rectangle {
            id: moves

            anchors { top: player.bottom; topMargin: middle.spacing }
            x: Style.gapSmall
            width: parent.width - 2 * x
            height: 32
            radius: Style.radiusSmall
            color: Style.sunken

            TextLabel {
                id: goal

                anchors { fill: parent; leftMargin: ownKing.width + 2 * Style.gapSmall; rightMargin: Style.gapSmall }
                visible: moveRow.children.length === 0
                key: "game_goal"
                size: Style.fontSmall
                maxLines: 1
                color: Style.textMuted
                horizontalAlignment: Text.AlignHCenter
            }

            // Tells a new player which side is theirs.
            PieceTile {
                id: ownKing

                anchors.verticalCenter: parent.verticalCenter
                x: LayoutMirroring.enabled ? goal.x + (goal.width + goal.contentWidth) / 2 + Style.gapSmall
                                           : goal.x + (goal.width - goal.contentWidth) / 2 - width - Style.gapSmall
                visible: goal.visible

                // The white king, or the black one.
                LoadGameUIPiece { spriteRenderer: ownKing.picture; type: board.turned ? 7 : 1 }
            }

            ScrollView {
                id: moveView

                anchors { fill: parent; leftMargin: Style.gapSmall; rightMargin: Style.gapSmall }
                horizontal: true
                // Moves are written from the left in every language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                Row {
                    id: moveRow

                    // The stretch of the list in view, for its entries to keep out of its edges.
                    readonly property real shownFrom: moveView.offset
                    readonly property real shownTo: moveView.offset + moveView.width

                    objectName: "MoveList"
                    height: moves.height
                    spacing: Style.gap

                    UIMessageGrid { scroll: moveView }
                }
            }

            // The older moves fade away at the edge.
            Rectangle {
                x: moveView.x
                width: 2 * Style.gapLarge
                height: parent.height
                visible: moveView.overflows && moveView.position > 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0; color: moves.color }
                    GradientStop { position: 1; color: Style.faded(moves.color, 0) }
                }
            }
        }
    }

    Row {
        id: actions

        readonly property real unit: (width - 4 * spacing) / 5.3

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gapSmall }
        spacing: 6

        GameAction { id: undo; objectName: "BtnReStep"; width: actions.unit; icon: "undo"; key: "game_undo"; usable: false }
        GameAction { id: history; objectName: "BtnSubMenu"; width: actions.unit; icon: "history"; key: "game_moves" }

        GameAction {
            id: hint

            objectName: "BtnBoost"
            width: actions.unit * 1.3
            kind: "primary"
            icon: "hint"
            key: "game_hint"
            glyph.x: hint.width / 2 - Style.icon - 2

            Row {
                x: parent.width / 2
                y: 9
                LayoutMirroring.enabled: false

                Icon { y: 2; name: "energy"; size: 16; tint: hint.ink }
                TextLabel { id: price; objectName: "HintPrice"; height: 20; size: Style.fontSmall; bold: true; maxLines: 1; color: hint.ink }
            }

            Card {
                x: parent.width - width + Style.gapTiny
                y: -Style.gapSmall
                width: Math.max(height, energy.width + Style.gap)
                height: 20
                radius: height / 2
                color: Style.raised

                TextLabel { id: energy; objectName: "BoostCount"; anchors.centerIn: parent; size: Style.fontTiny; bold: true; maxLines: 1 }
            }
        }

        GameAction { id: view; objectName: "UIViewButton"; width: actions.unit; icon: caption.text === "3D" ? "view-3d" : "view-2d"; caption.objectName: "UIViewLabel" }
        GameAction { id: share; objectName: "BtnShare"; width: actions.unit; icon: "share"; key: "game_share" }
    }

    GameInstaller {}
}
