/*
 * Counts frames while a press lasts and runs the callback once the count reaches the hold time.
 */
#include "framework/widgets/UILongClickButton.h"

#include "framework/base/DebugLogger.h"
#include "platform/engine/FrameLoop.h"

void UILongClickButton::Reset()
{
    DebugLogger::Log("Reset");
    _pointerDown = false;
    _pointerDownTimer = 0;
}

void UILongClickButton::Awake()
{
    if (!_area)
        return;
    _area->Pressed.Subscribe(this, &UILongClickButton::OnPressDownButton);
    _area->Released.Subscribe(this, &UILongClickButton::OnPressUpButton);
    // Without this, a cancelled press would go on counting as a hold.
    _area->Canceled.Subscribe(this, &UILongClickButton::OnPressUpButton);
}

void UILongClickButton::Update()
{
    if (!_onLongClick || !_pointerDown || ++_pointerDownTimer < FrameLoop::FramesIn(requiredHoldTime))
        return;
    _onLongClick();
    // Ends the press, so holding on does not run the callback again.
    Reset();
}

#include "moc_UILongClickButton.cpp"
