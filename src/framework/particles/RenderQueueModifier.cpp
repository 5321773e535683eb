#include "framework/particles/RenderQueueModifier.h"

void RenderQueueModifier::Update()
{
    if (!m_target)
        return;
    const double queue = m_target->z() + (m_type == RenderType::FRONT ? 1 : -1);
    if (std::exchange(_lastQueue, queue) != queue)
        Item()->setZ(queue);
}

#include "moc_RenderQueueModifier.cpp"
