import QtQuick
import Tavrin.Screens

// A page of level cards, or a word on what would fill it.
Item {
    id: page

    anchors.fill: parent

    BaseLevelList {
        id: logic

        scroll: list
        scrollListWrapper: list
        scrollBar: list.scrollBar
        noWorksElement: empty
    }
    ScrollList {
        id: list

        objectName: "LevelList"
        anchors.fill: parent
        columns: logic.isTablet ? 3 : 2
        // The board is square, with a line of text above it and one below.
        rowHeight: cardWidth + 46
        topMargin: Style.gapSmall
        card: LevelCard {}
    }
    Column {
        id: empty

        objectName: "NoLevels"
        anchors.centerIn: parent
        width: page.width - 4 * Style.gapLarge
        visible: false
        spacing: Style.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: width
            name: !empty.visible ? "" : logic.emptyKey === "levels_none_custom" ? "empty-custom" : "empty-solved"
        }
        TextLabel {
            objectName: "NoLevelsText"
            width: parent.width
            key: logic.emptyKey
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
