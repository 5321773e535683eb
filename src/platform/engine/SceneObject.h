#pragma once

#include "platform/engine/Lifetime.h"

#include <QString>

#include <vector>

// A scene object is a Qt Quick item or a Quick 3D node. These functions treat the two alike.

/// The object and everything it owns or shows, parents before their children.
std::vector<QObject*> ObjectsUnder(QObject* root);

/// Moves a scene object under another, which then shows and owns it.
void SetParent(QObject* object, QObject* parent);

/// Every living T at or under `root`, hidden ones included.
template <class T>
std::vector<Ref<T>> ComponentsUnder(QObject* root)
{
    std::vector<Ref<T>> found;
    for (QObject* object : ObjectsUnder(root)) {
        if (auto* match = dynamic_cast<T*>(object); match && IsAlive(object))
            found.emplace_back(match);
    }
    return found;
}

/// The first living T at or under `root` with this object name, or null.
template <class T = QObject>
T* FindByName(QObject* root, const QString& name)
{
    for (QObject* object : ObjectsUnder(root)) {
        if (auto* match = dynamic_cast<T*>(object); match && IsAlive(object) && object->objectName() == name)
            return match;
    }
    return nullptr;
}
