import QtQuick
import Tavrin.Gameplay

// The marks of one square of a picture board, counted from the top left.
SquareMarks {
    property int column
    property int row

    x: column * width
    y: row * height
    width: (parent?.width ?? 0) / 8
    height: width
}
