pragma Singleton
import QtQuick

// Every colour, radius, spacing, type size and duration of the game. Lengths are in points, durations in milliseconds.
QtObject {
    // Surfaces, from the back to the front.
    readonly property color sunken: "#11151b"
    readonly property color ground: "#171c24"
    readonly property color card: "#232b36"
    readonly property color raised: "#2f3947"
    readonly property color line: "#3c4859"
    readonly property color shade: "#07090d"

    readonly property color ivory: "#f3ead8"
    readonly property color wood: "#b98552"
    readonly property color accent: "#f28a2e"
    readonly property color gold: "#f5c242"
    readonly property color green: "#58b368"
    readonly property color red: "#e0574f"
    readonly property color blue: "#58a6e0"

    readonly property color text: ivory
    readonly property color textMuted: "#a3adbb"
    readonly property color textDisabled: "#6b7686"
    // For text and glyphs on the accent, on gold or on ivory.
    readonly property color textOnBright: "#24160a"

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 22

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int gapLarge: 24

    readonly property int tapSize: 44
    readonly property int buttonHeight: 50
    readonly property int rowHeight: 54
    readonly property int iconSmall: 18
    readonly property int icon: 24
    readonly property int iconLarge: 36
    // The darker edge under a button, which a press pushes it into.
    readonly property int lip: 3

    readonly property string fontFamily: "Noto Sans"
    readonly property int fontSmallest: 8
    readonly property int fontTiny: 11
    readonly property int fontSmall: 13
    readonly property int fontBody: 15
    readonly property int fontButton: 16
    readonly property int fontHeading: 18
    readonly property int fontTitle: 21
    readonly property int fontHuge: 32

    readonly property int quick: 90
    readonly property int normal: 200
    readonly property int slow: 400

    readonly property real disabledOpacity: 0.4

    function faded(colour: color, alpha: real): color {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // The icons that point forwards or backwards, and so turn round in a layout that runs from the right.
    readonly property var pointingIcons: ["back", "forward", "chevron-left", "chevron-right", "next", "undo", "sign-in",
        "sign-out"]

    function iconUrl(name: string): string {
        return name ? "qrc:/assets/icons/" + name + ".svg" : ""
    }

    function pictureUrl(name: string): string {
        return name ? "qrc:/assets/pictures/" + name + ".svg" : ""
    }
}
