#pragma once

#include "framework/memory/MemoryChecker.h"
#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

#include <QElapsedTimer>

/// The overlay's one-line summary: the memory in use and the frame rate.
class MemoryUsage : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* text MEMBER _text)
    Q_PROPERTY(Label* frameRate MEMBER _frameRate)
    Q_PROPERTY(double updateInterval MEMBER updateInterval)
    /// Takes one snapshot when the memory exceeds this many mebibytes; with 0, never.
    Q_PROPERTY(int autoSnapshot MEMBER _autoSnapshot)

protected:
    void Awake() override;
    void Update() override;

private:
    void CountFrame();

    Label* _text = nullptr;
    Label* _frameRate = nullptr;
    double updateInterval = 1;
    int _autoSnapshot = 0;
    std::optional<MemoryChecker> _checker;
    QElapsedTimer _sinceLastFrame;
    double deltaTime = 0;
};
