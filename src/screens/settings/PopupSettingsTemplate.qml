import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    component Heading: TextLabel {
        width: parent.width
        height: implicitHeight + Style.gapSmall
        verticalAlignment: Text.AlignBottom
        size: Style.fontSmall
        bold: true
        color: Style.textMuted
    }

    component Tile: CardButton {
        id: tile

        property alias icon: glyph.name
        property alias key: caption.key

        width: (parent.width - 2 * Style.gapSmall) / 3
        height: 76
        color: Style.raised

        Icon {
            id: glyph

            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.gap
            size: Style.icon + Style.gapTiny
            tint: Style.accent
        }
        TextLabel {
            id: caption

            anchors { fill: parent; margins: Style.gapTiny; topMargin: glyph.y + glyph.height }
            size: Style.fontSmall
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component CornerBadge: Badge {
        anchors { top: parent.top; right: parent.right; margins: Style.gapSmall }
    }

    objectName: "PopupSettings"
    z: 15
    key: "settings_title"
    spacing: Style.gapSmall

    PopupSettings {
        btnClose: frame.closeButton
        btnSupport: support
        waiter: leaderboardSpinner.waiter
        waiterAchievements: achievementsSpinner.waiter
        cloudObjects: cloud
        testButtons: tests
    }
    Row {
        width: parent.width
        spacing: Style.gapSmall

        Tile {
            objectName: "BtnThemesBoard"
            icon: "board"
            key: "settings_board"

            CornerBadge { type: UIBadge.ThemesBoard }
        }
        Tile {
            objectName: "BtnThemesPiece"
            icon: "pieces"
            key: "settings_pieces"

            CornerBadge { type: UIBadge.ThemesPiece }
        }
        Tile { objectName: "BtnLanguage"; icon: "language"; key: "settings_language" }
    }
    RowButton { objectName: "BtnHelp"; icon: "book"; key: "settings_rules" }

    Heading { key: "settings_group_game" }
    SwitchRow { objectName: "SwitchMusic"; icon: "sound-on"; key: "settings_sound" }
    SwitchRow { objectName: "SwitchVibro"; icon: "vibration-on"; key: "settings_vibration" }
    SwitchRow { objectName: "Switch3D"; icon: "view-3d"; key: "settings_3d" }
    SwitchRow { objectName: "SwitchShowHint"; icon: "target"; key: "settings_show_hints" }
    SwitchRow { objectName: "SwitchShowMove"; icon: "moves"; key: "settings_show_moves" }
    SwitchRow { objectName: "SwitchCaptured"; icon: "swords"; key: "settings_captured" }
    SwitchRow { objectName: "SwitchHideComplete"; icon: "eye-off"; key: "settings_hide_solved" }

    Heading { key: "settings_group_account" }
    SwitchRow {
        id: cloud

        objectName: "SwitchCloud"
        icon: "cloud"
        key: "settings_cloud"

        Badge { parent: cloud; x: cloud.glyph.x + cloud.glyph.width - width / 2; y: Style.gapSmall; type: UIBadge.Login }
    }
    RowButton {
        objectName: "BtnStatistic"
        icon: "leaderboard"
        key: "leaderboard_screen_title"

        Spinner { id: leaderboardSpinner; objectName: "Waiter"; size: Style.icon }
    }
    RowButton {
        objectName: "BtnAchievements"
        icon: "achievement"
        key: "achievements_screen_title"

        Spinner { id: achievementsSpinner; objectName: "Waiter"; size: Style.icon }
    }

    Heading { key: "settings_group_more" }
    RowButton { objectName: "BtnAds"; icon: "privacy"; key: "settings_privacy" }
    RowButton { id: support; objectName: "BtnSupport"; icon: "mail"; key: "settings_support" }

    // For developers, and so in English only.
    Column {
        id: tests

        width: parent.width
        visible: false
        spacing: frame.spacing

        Heading { text: "Development" }
        RowButton { objectName: "BtnDeepLink"; icon: "link"; text: "Open a test link" }
        RowButton { objectName: "BtnNonFatal"; icon: "bug"; text: "Report a test error" }
        RowButton { objectName: "BtnCrash"; icon: "warning"; text: "Crash now" }
    }
}
