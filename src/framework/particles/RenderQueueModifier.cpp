/*
 * Works the depth out anew each frame, so the item follows a target that is restacked or given
 * another parent.
 */
#include "framework/particles/RenderQueueModifier.h"

void RenderQueueModifier::Update()
{
    const QQuickItem* target = StackedTarget();
    if (!target)
        return;
    // Beside a sibling at depth 3, the item goes to 4 in front or 2 behind.
    const qreal queue = target->z() + (m_type == RenderType::FRONT ? 1 : -1);
    if (_lastQueue == queue)
        return;
    Item()->setZ(queue);
    _lastQueue = queue;
}

QQuickItem* RenderQueueModifier::StackedTarget() const
{
    QQuickItem* item = Item();
    if (!m_target || !m_target->isVisible() || !item || !item->parentItem())
        return nullptr;
    QQuickItem* stacked = m_target;
    while (stacked && stacked->parentItem() != item->parentItem())
        stacked = stacked->parentItem();
    // A target inside the item itself leads back to the item, which would otherwise chase its own
    // depth.
    return stacked == item ? nullptr : stacked;
}

#include "moc_RenderQueueModifier.cpp"
