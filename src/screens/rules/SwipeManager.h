#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerArea.h"

enum class Swipe
{
    None,
    Up,
    Down,
    Left,
    Right
};

/// Tells the direction of each stroke that begins on one of its areas.
/// A tap on an area with "Previous" or "Next" in its name counts as the swipe that leads there.
class SwipeManager : public Component, public SingleInstance<SwipeManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PointerArea*> coliders MEMBER _coliders)

public:
    /// The direction of a stroke in screen coordinates. One near a diagonal has none.
    static Swipe Classify(QPointF stroke);

    void Init(Callback<Swipe> action) { _action = std::move(action); }

protected:
    void Awake() override;

private:
    void OnRelease(const PointerArea& area, QPointF point);

    QList<PointerArea*> _coliders;
    Callback<Swipe> _action;
    QPointF _pressPosition;
};
