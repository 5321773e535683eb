import QtQuick
import Tavrin.Screens

PopupFrame {
    id: frame

    objectName: "PopupLockit"
    z: 20
    key: "settings_language"

    PopupLockit {
        btnClose: frame.closeButton
        grid: languages

        item: CardButton {
            id: row

            width: frame.contentWidth
            height: Style.rowHeight
            color: Style.raised

            UILockitItem {
                nameLockit: name
                switcher: toggle.switcher
                flag: banner
            }
            Picture {
                id: banner

                anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
                width: Style.iconLarge
                height: Style.icon
                source: "qrc:/assets/flags/default.svg"
            }
            TextLabel {
                id: name

                anchors { left: banner.right; right: toggle.left; leftMargin: Style.gap; rightMargin: Style.gapSmall }
                height: parent.height
                maxLines: 1
            }
            Switch {
                id: toggle

                anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
                collision: row
                enabled: false
            }
        }
    }
    Column {
        id: languages

        spacing: Style.gapSmall
    }
}
