#pragma once

#include "platform/engine/Component.h"

#include <QQuickItem>

/// The wait spinner. While it turns, it hides what it stands in for. Every element is optional.
class ImageWaiter : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Shown while waiting.
    Q_PROPERTY(QQuickItem* image MEMBER m_image)
    Q_PROPERTY(QQuickItem* message MEMBER message)
    /// Hidden while waiting.
    Q_PROPERTY(QQuickItem* imageHide MEMBER m_image_hide)
    Q_PROPERTY(QQuickItem* spriteHide MEMBER sprite_hide)
    Q_PROPERTY(QQuickItem* title MEMBER title)
    Q_PROPERTY(QQuickItem* description MEMBER description)
    Q_PROPERTY(bool shown READ IsShow WRITE SetShown NOTIFY shownChanged)

public:
    using Component::Component;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShow() const { return isEnable; }
    void SetShown(bool shown);

Q_SIGNALS:
    void shownChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    QQuickItem* m_image = nullptr;
    QQuickItem* m_image_hide = nullptr;
    QQuickItem* message = nullptr;
    QQuickItem* sprite_hide = nullptr;
    QQuickItem* title = nullptr;
    QQuickItem* description = nullptr;
    double m_angle = 0;
    bool isEnable = false;
};
