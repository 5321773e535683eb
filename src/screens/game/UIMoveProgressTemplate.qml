import QtQuick
import Tavrin.Screens

// One movement in the live move list.
Row {
    // The atlas is the classic set, in which the white bishop also goes by "var".
    readonly property string file: message.spriteName === "var" ? "w-bishop" : message.spriteName

    // A movement that an edge of the list would cut is left out, and comes back whole as the list scrolls.
    readonly property bool whole: x >= (parent?.shownFrom ?? x) - 0.5
                                  && x + width <= (parent?.shownTo ?? x + width) + 0.5

    height: parent?.height ?? 0
    opacity: whole ? 1 : 0
    spacing: Style.gapTiny

    UIMessageGame { id: message; labelIndex: number; labelMove: move }

    TextLabel { id: number; objectName: "Number"; height: parent.height; visible: text !== ""; size: Style.fontSmall; color: Style.textMuted; maxLines: 1 }

    PieceTile {
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        picture.source: parent.file ? "qrc:/assets/pieces/classic/" + parent.file + ".svg" : ""
    }

    TextLabel { id: move; objectName: "Move"; height: parent.height; size: Style.fontSmall; bold: true; maxLines: 1 }
}
