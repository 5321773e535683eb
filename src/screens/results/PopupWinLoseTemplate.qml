import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    // What the wallet and the ribbon need above the card.
    readonly property real headRoom: wallet.height + Style.margin

    objectName: "PopupWinLose"
    z: 10
    spacing: Style.gapSmall
    card.anchors.verticalCenterOffset: headRoom / 2
    // After doubling it is the only way on.
    closeButton.kind: next.enabled ? "quiet" : "primary"
    closeButton.tint: next.enabled || !closeButton.enabled ? Style.textMuted : Style.textOnBright
    // The scene has a wallet and names of its own where the wallet and the ribbon go.
    shade.color: Style.sunken

    NumberAnimation { target: frame.shade; property: "opacity"; from: 0; to: 1; duration: Style.normal; running: true }

    PopupWinLose {
        btnClose: frame.closeButton
        nameLevel: name
        players: limit
        score: score
        goWinRibbon: won
        goLoseRibbon: lost
        board: position.board
        rewardProgress: bar.rewards
        daylyProgress: strip.rewards
        nextButton: next
        restartLevel: restart
        rewardX2: twice
        rewardX2Waiter: spinner.waiter
        shareGroup: group
        shareNative: share
        shareGallery: save
    }

    Column {
        id: above

        width: parent.width

        TextLabel {
            id: name

            objectName: "LevelName"
            width: parent.width
            bold: true
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            id: limit

            width: parent.width
            size: Style.fontSmall
            maxLines: 1
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.gapSmall

        BoardPicture {
            id: position

            readonly property real room: frame.contentRoom - frame.headRoom - above.height - below.height - 2 * frame.spacing

            objectName: "Position"
            width: Math.min(frame.contentWidth - Style.tapSize - Style.gapSmall, Math.floor(room))
            coordinates: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Style.gapSmall

            IconButton { id: share; objectName: "BtnShare"; icon: "share" }
            IconButton { id: save; objectName: "BtnGallery"; icon: "save-picture" }
            IconButton { id: group; objectName: "BtnGroup"; icon: "group" }
        }
    }
    Column {
        id: below

        width: parent.width
        spacing: Style.gapSmall

        TextLabel {
            id: score

            objectName: "ScoreMessage"
            width: parent.width
            size: Style.fontHeading
            maxLines: 1
            horizontalAlignment: Text.AlignHCenter
        }
        RewardBar { id: bar; width: parent.width; pays: true }
        DailyStrip { id: strip; anchors.horizontalCenter: parent.horizontalCenter }
        TextLabel {
            width: parent.width
            visible: lost.visible
            key: "result_lose_advice"
            size: Style.fontSmall
            maxLines: 2
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: Row {
        id: buttons

        readonly property real share: twice.visible ? (width - spacing) / 2 : width

        width: parent.width
        spacing: Style.gapSmall

        TextButton {
            id: twice

            objectName: "BtnRewardX2"
            width: buttons.share
            visible: false
            kind: "positive"
            icon: "video"
            key: "result_double"
            glyph.visible: !spinner.running
            label.visible: !spinner.running

            Spinner { id: spinner; objectName: "AdWaiter"; anchors.centerIn: parent; size: 28; tint: twice.ink }
        }
        TextButton { id: next; objectName: "BtnNext"; width: buttons.share; icon: "next"; key: "result_next" }
        TextButton { id: restart; objectName: "BtnRestart"; width: buttons.share; icon: "restart"; key: "result_restart" }
    }

    overlay: [
        WalletBar {
            id: wallet

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y - height - Style.gapTiny
            interactive: false
        },
        Item {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.card.y - Style.gap
            width: won.width
            height: won.height

            NumberAnimation on scale { from: 0.3; to: 1; duration: Style.slow; easing.type: Easing.OutBack }

            // The sparks rise from behind the ribbon's ends.
            Sparkles {
                x: Style.gapLarge
                y: Style.gap
                visible: won.visible
                reach: 48
                emitter.duration: 6

                RenderQueueModifier { target: won; type: RenderQueueModifier.BACK }
            }
            Sparkles {
                x: parent.width - width - Style.gapLarge
                y: Style.gap
                visible: won.visible
                reach: 48
                emitter.duration: 6

                RenderQueueModifier { target: won; type: RenderQueueModifier.BACK }
            }
            Ribbon { id: won; objectName: "WinRibbon"; visible: false; key: "result_win" }
            Ribbon { id: lost; objectName: "LoseRibbon"; visible: false; muted: true; key: "result_lose" }
        },
        ConfettiBurst { x: frame.width * 0.2; y: banner.y + 140; visible: won.visible; emitter.angle: 70 },
        ConfettiBurst { x: frame.width * 0.8; y: banner.y + 140; visible: won.visible; emitter.angle: 110 }
    ]
}
