#pragma once

#include "platform/engine/Component.h"

#include <QQuickItem>

#include <optional>

/// Keeps its item, and so all that is drawn under it, just in front of a widget or just behind it. An item is stacked
/// among its siblings, so a widget that lies deeper stands for the sibling that holds it.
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
    /// The target, or the sibling that holds it. Null when the target is drawn elsewhere, or not at all.
    QQuickItem* StackedTarget() const;

    Ref<QQuickItem> m_target;
    RenderType m_type = RenderType::FRONT;
    /// The depth last given, or none yet.
    std::optional<qreal> _lastQueue;
};
