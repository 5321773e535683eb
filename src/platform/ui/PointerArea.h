#pragma once

#include "platform/engine/Event.h"

#include <QQuickItem>

/// An item that takes the mouse's primary button, or a finger. Positions are in its own coordinates.
class PointerArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// Whether it is held down with the pointer still inside.
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    /// Lets presses pass through without changing the look, which `enabled` would.
    void SetColliderEnabled(bool enabled);
    bool IsColliderEnabled() const { return _colliderEnabled; }

    Event<QPointF> Pressed;
    Event<QPointF> Moved;
    Event<QPointF> Released;
    /// The press ended without a release: a list began to scroll, or the item was hidden or disabled.
    Event<> Canceled;

Q_SIGNALS:
    void pressedChanged();
    void hoveredChanged();

protected:
    /// A press and its release, both inside.
    virtual void OnTapped() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void SetPressed(bool pressed);
    void SetHovered(bool hovered);

    bool _held = false;
    bool _pressed = false;
    bool _hovered = false;
    bool _colliderEnabled = true;
};
