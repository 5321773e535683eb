import QtQuick
import Tavrin.Framework

Grid {
    readonly property int cellWidth: (width - (columns - 1) * spacing) / columns

    width: parent?.width ?? 0
    topPadding: Style.gapTiny
    spacing: Style.gapSmall
}
