#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerArea.h"

#include <QTouchEvent>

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
    Q_PROPERTY(float minSwipeLength MEMBER minSwipeLength)

public:
    /// The direction of a stroke in screen coordinates. One near a diagonal has none.
    static Swipe Classify(QPointF stroke);

    void Init(Callback<Swipe> action) { _action = std::move(action); }

    /// Follows the first point of a touch: where it begins is kept, and where it ends gives the direction of a stroke
    /// at least minSwipeLength long. Every other event gives None.
    Swipe SwipeTouch(const QTouchEvent& event);

    float minSwipeLength = 20;

protected:
    void Awake() override;

private:
    void OnRelease(const PointerArea& area, QPointF point);

    QList<PointerArea*> _coliders;
    Callback<Swipe> _action;
    QPointF _pressPosition;
    QPointF _touchStart;
};
