#pragma once

#include "platform/engine/Component.h"

#include <QQuickItem>

/// Keeps its item, with all that is under it, just in front of a sibling or just behind it.
class RenderQueueModifier : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget)
    Q_PROPERTY(RenderType type MEMBER m_type)

public:
    enum class RenderType
    {
        FRONT,
        BACK
    };
    Q_ENUM(RenderType)

    using Component::Component;

    QQuickItem* Target() const { return m_target; }
    void SetTarget(QQuickItem* target) { m_target = target; }

protected:
    void Update() override;

private:
    Ref<QQuickItem> m_target;
    RenderType m_type = RenderType::FRONT;
    double _lastQueue = qQNaN();
};
