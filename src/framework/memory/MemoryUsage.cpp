#include "framework/memory/MemoryUsage.h"

#include "platform/engine/Stage.h"

#include <QQuickWindow>

namespace {

constexpr double Smoothing = 0.1;
constexpr double SecondsPerNanosecond = 1e-9;

} // namespace

void MemoryUsage::Awake()
{
    _checker.emplace(updateInterval);
    _sinceLastFrame.start();
    // The game steps at a fixed rate however slowly it is drawn, so it is the drawn frames that are timed.
    connect(&Stage::Instance().Window(), &QQuickWindow::afterAnimating, this, &MemoryUsage::CountFrame);
}

void MemoryUsage::Update()
{
    // Left alone, a still picture would not be drawn at all.
    Stage::Instance().Window().update();

    MemoryInfo memory;
    if (_checker->Check(memory)) {
        const QString total = QString::number(memory.Engine + memory.Heap);
        _text->SetText(memory.Graphics == 0 ? total : total + '+' + QString::number(memory.Graphics));
    }
    if (_autoSnapshot > 0 && memory.Heap + memory.Engine > _autoSnapshot) {
        _autoSnapshot = 0;
        MemorySnapshoter::TakeSnapshot();
    }
}

void MemoryUsage::CountFrame()
{
    deltaTime += (static_cast<double>(_sinceLastFrame.nsecsElapsed()) * SecondsPerNanosecond - deltaTime) * Smoothing;
    _sinceLastFrame.start();
    if (deltaTime > 0)
        _frameRate->SetText(QString("(%1 fps)").arg(1 / deltaTime, 0, 'f', 0));
}

#include "moc_MemoryUsage.cpp"
