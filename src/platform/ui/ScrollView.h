#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Tween.h"

#include <QQuickItem>

#include <optional>

/// Something that scrolls along one axis, as components see it. The Flickable of ScrollView.qml does the work.
class ScrollView : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable)
    Q_PROPERTY(bool horizontal MEMBER _horizontal NOTIFY horizontalChanged)
    Q_PROPERTY(bool scrollEnabled READ IsScrollEnabled WRITE SetScrollEnabled NOTIFY scrollEnabledChanged)
    Q_PROPERTY(double position READ Position WRITE SetPosition NOTIFY positionChanged)

public:
    using QQuickItem::QQuickItem;

    QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);

    /// From 0 at the start to 1 at the end. A position that was set holds through layout changes until the player
    /// scrolls, so it can be set before the content has its size.
    double Position() const;
    void SetPosition(double position);
    bool IsPositionHeld() const { return _heldPosition.has_value(); }
    /// The points scrolled from the start.
    double Offset() const;
    void SetOffset(double offset);

    bool IsScrollEnabled() const { return _scrollEnabled; }
    void SetScrollEnabled(bool enabled);

    Q_INVOKABLE void finishDrag();

    Event<> Scrolled;
    /// The player let go, and again when the view has come to rest; also after a turn of the wheel.
    Event<> DragFinished;

Q_SIGNALS:
    void horizontalChanged();
    void scrollEnabledChanged();
    void positionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected Q_SLOTS:
    void HoldPosition();

private Q_SLOTS:
    void OnMoved();
    void OnPlayerScrolls();

private:
    double Measure(const char* vertical, const char* horizontal) const;
    double Travel() const;
    void MoveTo(double offset);
    bool TurnWheel(const QWheelEvent& wheel);

    Ref<QQuickItem> _flickable;
    std::optional<double> _heldPosition;
    Tween _glide;
    double _glideTarget = 0;
    bool _horizontal = false;
    bool _scrollEnabled = true;
};
