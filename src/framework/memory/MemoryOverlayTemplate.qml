import QtQuick
import Tavrin.Framework

// For developers: the frame rate and the memory in a corner, and a panel that a tap on them opens.
Item {
    id: overlay

    anchors.fill: parent
    z: 200

    component Action: TextButton {
        width: (panel.width - 3 * Style.gapSmall) / 2
        height: Style.tapSize
        kind: "secondary"
        size: Style.fontSmall
    }
    component Figure: TextLabel {
        size: overlay.height / 50
        color: "navy"
    }

    DontDestroyObject {}
    MemoryUsage {
        text: total
        frameRate: rate
    }
    DebugMemoryTab {
        gcUnloadButton: collectAndUnload
        gcButton: collect
        unloadButton: unload
        snapshotButton: snapshot
        allocateHeapButton: heap
        allocateTextureButton: texture
        autoSnapshotButton: autoSnapshot
        memoryInfo: info
    }

    CardButton {
        id: summary

        objectName: "BtnMemory"
        width: figures.width
        height: figures.height
        color: Style.ivory
        radius: 0

        SwitchActiveOnClick { target: panel }
        Row {
            id: figures

            padding: Style.gapTiny
            spacing: Style.gapSmall

            Figure { id: rate; objectName: "FrameRate" }
            Figure { id: total; objectName: "MemoryTotal" }
        }
    }
    Card {
        id: panel

        y: summary.height + Style.gapTiny
        width: overlay.width
        height: actions.height
        visible: false

        PointerArea { anchors.fill: parent }
        Grid {
            id: actions

            columns: 2
            padding: Style.gapSmall
            spacing: Style.gapSmall
            verticalItemAlignment: Grid.AlignVCenter

            TextLabel { id: info; objectName: "MemoryInfo"; width: heap.width; size: Style.fontSmall }
            Action { id: collectAndUnload; objectName: "BtnCollectAndUnload"; text: "Collect and unload" }
            Action { id: collect; objectName: "BtnCollect"; text: "Collect garbage" }
            Action { id: unload; objectName: "BtnUnload"; text: "Unload assets" }
            Action { id: heap; objectName: "BtnAllocateHeap"; text: "Allocate 30 MiB" }
            Action { id: texture; objectName: "BtnAllocateTexture"; text: "Allocate a texture" }
            Action { id: snapshot; objectName: "BtnSnapshot"; text: "Snapshot" }
            Action { id: autoSnapshot; objectName: "BtnAutoSnapshot" }
        }
    }
}
