#include "platform/engine/Lifetime.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

#include <QQuick3DObject>
#include <QQuickItem>

#include <unordered_set>

namespace {

struct Graveyard
{
    std::unordered_set<const QObject*> Dead;
    std::vector<QPointer<QObject>> Roots;
};

Graveyard& TheGraveyard()
{
    static Graveyard graveyard;
    return graveyard;
}

void MarkDead(QObject* object)
{
    // The entry must go with the memory, or a new object at the same address would be born dead.
    if (TheGraveyard().Dead.insert(object).second)
        QObject::connect(object, &QObject::destroyed, [object] { TheGraveyard().Dead.erase(object); });
}

void TakeOffStage(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setVisible(false);
        item->setParentItem(nullptr);
    } else if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
        node->setParentItem(nullptr);
    }
}

} // namespace

void Destroy(QObject* object)
{
    if (!IsAlive(object))
        return;

    // Hooks come first, so that each still finds the scene objects around it in place.
    const QPointer<QObject> root = object;
    for (const Ref<Component>& component : ComponentsUnder<Component>(object)) {
        if (Component* living = component.Get()) {
            MarkDead(living);
            living->End();
        }
    }
    if (!root)
        return;
    for (QObject* each : ObjectsUnder(object))
        MarkDead(each);
    TakeOffStage(object);
    TheGraveyard().Roots.push_back(root);
}

bool IsAlive(const QObject* object)
{
    return object && !TheGraveyard().Dead.contains(object);
}

void FreeDestroyedObjects()
{
    while (!TheGraveyard().Roots.empty()) {
        for (const QPointer<QObject>& root : std::exchange(TheGraveyard().Roots, {}))
            delete root.data();
    }
}
