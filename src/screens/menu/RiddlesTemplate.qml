import QtQuick
import Tavrin.Screens

// The menu: the wallet and the title above, the tabs below, and one page between them.
Item {
    id: menu

    anchors.fill: parent

    component SubTabs: Row {
        property int page
        readonly property real tabWidth: (width + spacing) / children.length - spacing

        anchors.fill: parent
        spacing: 6
    }

    RiddlesScene { baseRiddles: screen }
    // What the rewards that fly to the wallet are copied from.
    UIFlyRewardTemplate { visible: false }
    UIFlyDailyTemplate { visible: false }
    UiBaseRiddles {
        id: screen

        btnGroup: group
        btnShopCoin: wallet.coins
        btnShopEnergy: wallet.energy
        btnShopKey: wallet.keys
        dailyBtn: dailyPuzzle.daily
        dailyOfferBtn: dailyGift.offer
        adsPanel: dailyButtons
    }
    UIMenuButtons {
        id: menuButtons

        btnSettings: settings
        title: heading
        livelListParent: page
        fade: pageFade
        infoPanel: notice
        panelUIBtn: dailyButtons
        panelScrollMenu: subTabs
    }
    UIInfoPanel { id: notice }

    WalletBar {
        id: wallet

        anchors { left: parent.left; right: settings.left; leftMargin: Style.gap; rightMargin: Style.gapTiny }
        y: Style.gapTiny
    }
    IconButton {
        id: settings

        objectName: "BtnSettings"
        anchors { right: parent.right; rightMargin: Style.gapSmall }
        y: wallet.y
        kind: "quiet"
        icon: "settings"

        Badge { type: UIBadge.Settings; x: 27; y: 5; border.color: Style.ground }
    }
    TextLabel {
        id: heading

        objectName: "MenuTitle"
        anchors { left: parent.left; right: account.left; leftMargin: Style.margin; rightMargin: Style.gap }
        y: wallet.y + wallet.height
        height: Style.tapSize
        size: Style.fontTitle
        bold: true
        maxLines: 1
    }
    Row {
        id: account

        anchors { right: parent.right; rightMargin: Style.gap }
        y: heading.y

        IconButton { id: group; objectName: "BtnGroup"; kind: "quiet"; icon: "group" }
        AccountWidget {}
    }
    Item {
        id: subTabs

        x: Style.gap
        y: heading.y + heading.height + 6
        width: menu.width - 2 * x
        height: Style.tapSize

        SubTabs {
            id: libraryTabs

            page: UIMenuButton.Library

            SubTab { objectName: "TabLight"; subPage: UIMenuButton.LibraryLight; key: "menu_tab_light" }
            SubTab { objectName: "TabMedium"; subPage: UIMenuButton.LibraryMedium; key: "menu_tab_medium" }
            SubTab { objectName: "TabHard"; subPage: UIMenuButton.LibraryHard; key: "menu_tab_hard" }
            SubTab { objectName: "TabFree"; subPage: UIMenuButton.LibraryFree; key: "riddles_title_free" }
        }
        SubTabs {
            id: progressTabs

            page: UIMenuButton.MyWorks

            SubTab { objectName: "TabSolved"; subPage: UIMenuButton.MyWorksAll; key: "menu_tab_solved" }
            SubTab { objectName: "TabStarted"; subPage: UIMenuButton.MyWorksInProgress; key: "menu_tab_started" }
        }
        SubTabs {
            id: customTabs

            page: UIMenuButton.Custom

            SubTab { objectName: "TabCreate"; subPage: UIMenuButton.CustomCreate; key: "menu_tab_editor"; showsProgress: false }
            SubTab { objectName: "TabMyGames"; subPage: UIMenuButton.CustomMyWorks; key: "menu_tab_my_games" }
        }
    }
    Item {
        id: page

        y: subTabs.visible ? subTabs.y + subTabs.height + Style.gapTiny : subTabs.y
        width: menu.width
        height: (dailyButtons.visible ? dailyButtons.y - 6 : tabBar.y) - y
    }
    Rectangle {
        anchors.fill: page
        visible: color.a > 0
        color: "transparent"

        UIFade {
            id: pageFade

            zeroAlpha: Style.faded(Style.ground, 0)
            oneAlpha: Style.ground
        }
    }
    Row {
        id: dailyButtons

        property real raised: 0

        objectName: "LowerPanel"
        x: Style.gap
        y: tabBar.y - height - 6 - raised
        width: menu.width - 2 * x
        height: 52
        spacing: Style.gapSmall

        DailyButton {
            id: dailyPuzzle

            width: dailyGift.visible ? dailyGift.width : parent.width
            height: parent.height
        }
        DailyOfferButton {
            id: dailyGift

            width: (parent.width - parent.spacing) / 2
            height: parent.height
        }
    }
    Rectangle {
        x: Viewport.windowRect.x
        y: tabBar.y
        width: Viewport.windowRect.width
        height: tabBar.height
        color: Style.card
    }
    Row {
        id: tabBar

        y: menu.height - height
        width: menu.width
        height: 58

        MainTab {
            objectName: "BtnLibrary"
            page: UIMenuButton.Library
            subTabs: libraryTabs
            icon: "puzzle"
            key: "menu_main_title"
        }
        MainTab {
            objectName: "BtnMyWorks"
            page: UIMenuButton.MyWorks
            subTabs: progressTabs
            icon: "trophy"
            key: "menu_mywork_title"

            Badge { type: UIBadge.MyWorks }
        }
        MainTab {
            objectName: "BtnCustom"
            page: UIMenuButton.Custom
            subTabs: customTabs
            icon: "edit"
            key: "menu_custom_title"

            Badge { type: UIBadge.Create }
        }
        MainTab {
            objectName: "BtnDaily"
            page: UIMenuButton.Daily
            icon: "calendar"
            key: "menu_daily_title"

            Badge { type: UIBadge.Calendar }
        }
    }
}
