/*
 * Shows memory use in a debug tab, and lets its buttons waste memory, free it and take snapshots.
 * The wasted blocks and textures are held in two lists until CollectGarbage and UnloadUnusedAssets
 * empty them. Update refreshes the figures and watches the limit for the automatic snapshot.
 */
#include "framework/memory/DebugMemoryTab.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace {

constexpr qsizetype WastedBytes = 30 * 1024 * 1024;
constexpr QSize WastedTextureSize(4096, 4096);

/// Nothing to see, on a large texture.
class WastedTexture : public QQuickPaintedItem
{
public:
    explicit WastedTexture(QQuickItem* parent) : QQuickPaintedItem(parent)
    {
        // The item covers a single unit of the scene, while its texture is 4096 pixels on each
        // side.
        setSize({1, 1});
        setTextureSize(WastedTextureSize);
    }

    void paint(QPainter* /*painter*/) override {}
};

} // namespace

void DebugMemoryTab::Awake()
{
    _gcUnloadButton->Clicked.Subscribe(this, [this] {
        CollectGarbage();
        UnloadUnusedAssets();
    });
    _gcButton->Clicked.Subscribe(this, &DebugMemoryTab::CollectGarbage);
    _unloadButton->Clicked.Subscribe(this, &DebugMemoryTab::UnloadUnusedAssets);
    _allocateHeapButton->Clicked.Subscribe(this, &DebugMemoryTab::AllocateHeap);
    _allocateTextureButton->Clicked.Subscribe(this, &DebugMemoryTab::AllocateTexture);
    _snapshotButton->Clicked.Subscribe(this, &MemorySnapshoter::TakeSnapshot);
    _autoSnapshotButton->Clicked.Subscribe(this, [this] { SetAutoSnapshot(!_autoSnapshot); });
    // Also gives the button its first label.
    SetAutoSnapshot(false);
}

void DebugMemoryTab::Update()
{
    MemoryInfo memory;
    if (_checker.Check(memory)) {
        _memoryInfo->SetText(
            QString("Engine - %1\nHeap - %2\nGraphics - %3").arg(memory.Engine).arg(memory.Heap).arg(memory.Graphics));
    }
    if (_autoSnapshot && memory.Heap + memory.Engine > _autoSnapshotMemory) {
        // Switched off first, so that memory staying above the limit gives one snapshot and not
        // one at every update. The button arms it again.
        SetAutoSnapshot(false);
        MemorySnapshoter::TakeSnapshot();
    }
}

void DebugMemoryTab::CollectGarbage()
{
    // The blocks are let go before free memory is returned, so that theirs can be part of it.
    _wastedBytes.clear();
    Templates::Instance().Engine().collectGarbage();
    Resolve<IMemoryProfiler>().ReturnFreeMemory();
}

void DebugMemoryTab::UnloadUnusedAssets()
{
    // The list is emptied before the items are destroyed, so it never holds a destroyed one.
    for (const Ref<QQuickItem>& texture : std::exchange(_wastedTextures, {}))
        Destroy(texture);
    Templates::Instance().Engine().trimComponentCache();
    Stage::Instance().Window().releaseResources();
}

void DebugMemoryTab::AllocateHeap()
{
    // Writing a value to all 30 MB makes the system really supply the memory, not just reserve it.
    _wastedBytes.emplace_back(WastedBytes, '\1');
}

void DebugMemoryTab::AllocateTexture()
{
    _wastedTextures.emplace_back(new WastedTexture(Item()));
}

void DebugMemoryTab::SetAutoSnapshot(bool on)
{
    _autoSnapshot = on;
    _autoSnapshotButton->SetText(QString("Auto Snapshot ") + (on ? "ON" : "OFF"));
}

#include "moc_DebugMemoryTab.cpp"
