#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

/// An on/off switch with a sliding knob. A tap only tells the owner, who answers with UpdateState.
class UISwitcher : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* pointer MEMBER pointer)
    Q_PROPERTY(QQuickItem* background MEMBER background)
    Q_PROPERTY(QColor onColor MEMBER onColor)
    Q_PROPERTY(QColor offColor MEMBER offColor)
    Q_PROPERTY(Button* collision MEMBER collision NOTIFY collisionChanged)
    Q_PROPERTY(Sprite* icon MEMBER icon)
    Q_PROPERTY(QUrl enableIcon MEMBER enableIcon)
    Q_PROPERTY(QUrl disableIcon MEMBER disableIcon)
    Q_PROPERTY(double distance MEMBER Distance NOTIFY distanceChanged)

public:
    using Component::Component;

    /// Slides to `value`, or jumps there when `fast`. Only the first `onChange` is kept.
    void UpdateState(bool value, bool fast = false, Callback<> onChange = {});

    bool Value = false;
    /// How far the knob lies from the middle at either end.
    double Distance = 16;

Q_SIGNALS:
    void collisionChanged();
    void distanceChanged();

protected:
    void Awake() override;

private:
    double Target() const { return Value ? Distance : -Distance; }
    Routine Slide();
    void PlaceKnob();

    QQuickItem* pointer = nullptr;
    QQuickItem* background = nullptr;
    QColor onColor = Qt::green;
    QColor offColor = Qt::darkGray;
    Button* collision = nullptr;
    Sprite* icon = nullptr;
    QUrl enableIcon;
    QUrl disableIcon;
    Callback<> _onChange;
};
