/*
 * Declares the state behind the memory panel. QML assigns the buttons, the label and the snapshot
 * threshold through the properties, while the sampler, the automatic snapshot switch and the two
 * lists of wasted memory stay private to the component.
 */
#pragma once

#include "framework/memory/MemoryChecker.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// The overlay's panel: the memory by kind, and buttons that waste it, free it and write snapshots of it.
class DebugMemoryTab : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* gcUnloadButton MEMBER _gcUnloadButton)
    Q_PROPERTY(Button* gcButton MEMBER _gcButton)
    Q_PROPERTY(Button* unloadButton MEMBER _unloadButton)
    Q_PROPERTY(Button* snapshotButton MEMBER _snapshotButton)
    Q_PROPERTY(Button* allocateHeapButton MEMBER _allocateHeapButton)
    Q_PROPERTY(Button* allocateTextureButton MEMBER _allocateTextureButton)
    Q_PROPERTY(Button* autoSnapshotButton MEMBER _autoSnapshotButton)
    Q_PROPERTY(Label* memoryInfo MEMBER _memoryInfo)
    Q_PROPERTY(int autoSnapshotMemory MEMBER _autoSnapshotMemory)

protected:
    void Awake() override;
    void Update() override;

private:
    void CollectGarbage();
    void UnloadUnusedAssets();
    void AllocateHeap();
    void AllocateTexture();
    void SetAutoSnapshot(bool on);

    // Null until the QML that declares the panel assigns them.
    Button* _gcUnloadButton = nullptr;
    Button* _gcButton = nullptr;
    Button* _unloadButton = nullptr;
    Button* _snapshotButton = nullptr;
    Button* _allocateHeapButton = nullptr;
    Button* _allocateTextureButton = nullptr;
    Button* _autoSnapshotButton = nullptr;
    Label* _memoryInfo = nullptr;
    bool _autoSnapshot = false;
    int _autoSnapshotMemory = 150;
    // Sums up by the second, though its first check reports at once.
    MemoryChecker _checker{1};
    // The bytes stay in use as long as their arrays are in this list.
    std::vector<QByteArray> _wastedBytes;
    std::vector<Ref<QQuickItem>> _wastedTextures;
};
