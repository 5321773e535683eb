/*
 * Walks the item tree recursively, testing an item before its children, so the outermost match on
 * a branch wins.
 */
#include "gameplay/diagram/ExtentionCTransform.h"

#include "gameplay/diagram/UIDragItem.h"

QQuickItem* ExtentionCTransform::GetTransform(QQuickItem* transform)
{
    if (GetComponent<UIDragItem>(transform))
        return transform;
    for (QQuickItem* child : transform->childItems()) {
        if (QQuickItem* found = GetTransform(child))
            return found;
    }
    return nullptr;
}
