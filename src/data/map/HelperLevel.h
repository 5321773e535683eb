#pragma once

#include "data/map/ConstLevel.h"
#include "platform/engine/Component.h"

#include <QUrl>

/// Small helpers of a level map. The templates are the map's to bring: without one, the answer is null.
namespace HelperLevel {

/// The picture at a resource path of Textures; empty for another path.
QUrl LoadTexture(const QString& path);
/// The boy's picture for type 0, else the girl's.
QUrl LoadTextureAvatar(int type);
QObject* CreateAvatarObject(ConstLevel::MapObject mapObject, QObject* parent);
/// The one object of this effect, made under `parent` when there is none yet.
QObject* InstantiateUiElement(ConstLevel::TypeEffect kind, QObject* parent);

QString GetButtonName(ConstLevel::TypeButton type);
/// The number in a level object's name, counted from 0; NotFound when it has none.
int GetLevelNumber(const QObject* level);
/// The shape of the screen, against the one that the map is drawn for.
float GetScale();

/// The components at or under `object` whose scene object has `namePart` in its name.
template <std::derived_from<Component> T>
std::vector<Ref<T>> GetComponentsByTypeAndNamePart(QObject* object, const QString& namePart)
{
    std::vector<Ref<T>> components = ComponentsUnder<T>(object);
    std::erase_if(components, [&](T* component) { return !component->SceneObject()->objectName().contains(namePart); });
    return components;
}

} // namespace HelperLevel
