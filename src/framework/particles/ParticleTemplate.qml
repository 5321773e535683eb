import QtQuick
import Tavrin.Ui

// One particle. It is not seen before its first step.
Picture {
    visible: false
}
