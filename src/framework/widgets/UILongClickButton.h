#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerArea.h"

/// Runs a callback when a press has been held long enough.
class UILongClickButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double requiredHoldTime MEMBER requiredHoldTime)
    /// Where the presses come from. Without one, the owner reports them.
    Q_PROPERTY(PointerArea* area MEMBER _area)

public:
    using Component::Component;

    void Init(Callback<> onLongClick) { _onLongClick = std::move(onLongClick); }
    void OnPressDownButton() { _pointerDown = true; }
    void OnPressUpButton() { Reset(); }
    void Reset();

protected:
    void Awake() override;
    void Update() override;

private:
    double requiredHoldTime = 1;
    PointerArea* _area = nullptr;
    Callback<> _onLongClick;
    bool _pointerDown = false;
    /// How long the press has been held, in frames, so that a hold is never cut short by the rounding of seconds.
    int _pointerDownTimer = 0;
};
