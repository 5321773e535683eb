/*
 * Walks and changes two trees together: QObject ownership and the visual parentage of Qt Quick
 * items and 3D nodes.
 */
#include "platform/engine/SceneObject.h"

#include <QQuick3DObject>
#include <QQuickItem>

#include <unordered_set>

namespace {

void Collect(QObject* object, std::unordered_set<QObject*>& seen, std::vector<QObject*>& found)
{
    // A child that is both owned and shown is reached twice. Only the first visit counts, which
    // also ends any cycle between the two trees.
    if (!seen.insert(object).second)
        return;
    found.push_back(object);
    for (QObject* child : object->children())
        Collect(child, seen, found);
    // Views and repeaters show delegates that they do not own.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            Collect(child, seen, found);
    } else if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
        for (QQuick3DObject* child : node->childItems())
            Collect(child, seen, found);
    }
}

} // namespace

std::vector<QObject*> ObjectsUnder(QObject* root)
{
    std::unordered_set<QObject*> seen;
    std::vector<QObject*> found;
    if (root)
        Collect(root, seen, found);
    return found;
}

void SetParent(QObject* object, QObject* parent)
{
    object->setParent(parent);
    // The cast of a parent of the other kind gives null: an item put under a 3D node is owned by
    // it but has no visual parent.
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(qobject_cast<QQuickItem*>(parent));
    else if (auto* node = qobject_cast<QQuick3DObject*>(object))
        node->setParentItem(qobject_cast<QQuick3DObject*>(parent));
}
