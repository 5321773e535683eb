/*
 * Makes board objects from templates, tells each what it is and lists them in order of
 * registration. The overloads that take a kind all end in AddCopy, which gets the template from
 * PoolManager, instantiates it and hands the copy to InitBaseBoardObject; that finds the
 * component, has it configured and only then lists it. Entries whose object was destroyed
 * elsewhere stay in the list as null, so whatever walks the list must test each one before using
 * it.
 */
#include "gameplay/board/ObjectsStorage.h"

#include "framework/constants/ErrorMessages.h"
#include "framework/constants/Helpers.h"
#include "gameplay/board/PoolManager.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"

namespace {

// Indexed by the numeric value of GameTypeEnum, so the order must be the enum's. The length is
// also the bound in IsKnown and the size of ByType.
constexpr std::array TypeNames{"WhiteBishop", "WhiteKing",  "WhiteKnight",  "WhitePawn",    "WhiteQueen", "WhiteRook",
                               "BlackBishop", "BlackKing",  "BlackKnight",  "BlackPawn",    "BlackQueen", "BlackRook",
                               "ChessCell",   "ChessBoard", "MoveParticle", "DragParticle", "Plane",      "None"};

bool IsKnown(GameTypeEnum type)
{
    return static_cast<std::size_t>(type) < TypeNames.size();
}

std::string NameOf(GameTypeEnum type)
{
    return IsKnown(type) ? TypeNames[static_cast<std::size_t>(type)] : std::to_string(static_cast<int>(type));
}

} // namespace

StrategyConfiguration Configurator::Of(GameTypeEnum type)
{
    StrategyConfiguration configuration = GetDefaultConfiguration();
    configuration.SetObjectType(type);
    configuration.SetObjectColor(Helpers::GetSpriteColor(type));
    return configuration;
}

void Configurator::SetConfiguration(BaseBoardObject& baseObject, GameTypeEnum objectType) const
{
    using Getter = StrategyConfiguration (*)();
    // By GameTypeEnum; the board, its cells and None have no configuration.
    static constexpr std::array<Getter, TypeNames.size()> ByType{&GetConfigurationWhiteBishop,
                                                                 &GetConfigurationWhiteKing,
                                                                 &GetConfigurationWhiteKnight,
                                                                 &GetConfigurationWhitePawn,
                                                                 &GetConfigurationWhiteQueen,
                                                                 &GetConfigurationWhiteRook,
                                                                 &GetConfigurationBlackBishop,
                                                                 &GetConfigurationBlackKing,
                                                                 &GetConfigurationBlackKnight,
                                                                 &GetConfigurationBlackPawn,
                                                                 &GetConfigurationBlackQueen,
                                                                 &GetConfigurationBlackRook,
                                                                 nullptr,
                                                                 nullptr,
                                                                 &GetConfigurationMoveParticle,
                                                                 &GetConfigurationDragParticle,
                                                                 &GetConfigurationPlane,
                                                                 nullptr};
    // Must come before the lookup, which checks no bounds. There are 18 entries, so a value of 18
    // or more gets the default here, while one that leads to a null getter goes on and throws.
    if (!IsKnown(objectType)) {
        baseObject.Configuration = GetDefaultConfiguration();
        return;
    }
    const Getter getter = ByType[static_cast<std::size_t>(objectType)];
    if (!getter)
        throw std::out_of_range("objectType");
    baseObject.Configuration = getter();
}

BaseBoardObject& ObjectsStorage::ComponentOf(QObject* object, GameTypeEnum type)
{
    auto* component = GetComponent<BaseBoardObject>(object);
    if (!component)
        throw std::invalid_argument(NameOf(type) + ErrorMessages::ErrorNullBaseBoardObject);
    return *component;
}

void ObjectsStorage::InitBaseBoardObject(QObject* object, GameTypeEnum type)
{
    // Found before anything is changed: when this throws, nothing has been configured or listed.
    BaseBoardObject& component = ComponentOf(object, type);
    _configurator.SetConfiguration(component, type);
    // Tested after configuring, so that the type is the one the object has now. An object that
    // reports None stays out of the list but keeps its new configuration.
    if (component.GetTypePiece() != GameTypeEnum::None)
        _objectsStorageList.emplace_back(&component);
}

void ObjectsStorage::AddBoardObject(QObject* object)
{
    // None only serves the error message here. The object is listed whatever its type, unlike in
    // InitBaseBoardObject.
    _objectsStorageList.emplace_back(&ComponentOf(object, GameTypeEnum::None));
}

BaseBoardObject& ObjectsStorage::AddBoardObject(GameTypeEnum type)
{
    return AddCopy(type, Stage::Instance().UiRoot(), {});
}

BaseBoardObject& ObjectsStorage::AddBoardObject(GameTypeEnum type, QVector3D position)
{
    return AddBoardObject(type, position, Stage::Instance().UiRoot());
}

BaseBoardObject& ObjectsStorage::AddBoardObject(GameTypeEnum type, QVector3D position, QQuickItem* parent)
{
    // The position reaches the copy as its property `place`, so the name must match the one in the
    // templates.
    return AddCopy(type, parent, {{"place", position}});
}

BaseBoardObject& ObjectsStorage::AddCopy(GameTypeEnum type, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlComponent* source = PoolManager::Instance().GetInstanceByType(type);
    // Without a template the copy is null and goes on to InitBaseBoardObject all the same, so that
    // a missing template and a missing component end in the same exception.
    QObject* copy = source ? Templates::Instance().Instantiate(*source, parent, properties) : nullptr;
    try {
        // The copy is already in the scene but not yet listed, so DestroyAllObjects would not find
        // it after a failure; it has to be destroyed here. That holds for the configurator's
        // std::out_of_range too.
        InitBaseBoardObject(copy, type);
    } catch (...) {
        Destroy(copy);
        throw;
    }
    return *GetComponent<BaseBoardObject>(copy);
}

void ObjectsStorage::DestroyAllObjects()
{
    // The list is emptied before the first object goes, so whatever a destruction sets off cannot
    // change the vector being walked. The old list lives until the loop ends.
    for (const Ref<BaseBoardObject>& each : std::exchange(_objectsStorageList, {})) {
        if (each)
            Destroy(each->SceneObject());
    }
    // The single registry is kept rather than made anew: whoever holds it would be left with a dangling one, and,
    // emptied, it is all that a new one would be.
}

std::vector<BaseBoardObject*> ObjectsStorage::GetListOfObjectsByType(GameTypeEnum type) const
{
    std::vector<BaseBoardObject*> found;
    for (const Ref<BaseBoardObject>& each : _objectsStorageList) {
        if (each && each->GetTypePiece() == type)
            found.push_back(each);
    }
    return found;
}

BaseBoardObject* ObjectsStorage::GetObjectByType(GameTypeEnum type) const
{
    // Stops at the first live match: if the first of two white pawns has been destroyed, the
    // second is returned.
    const auto found = std::ranges::find_if(
        _objectsStorageList, [type](const Ref<BaseBoardObject>& each) { return each && each->GetTypePiece() == type; });
    return found == _objectsStorageList.end() ? nullptr : found->Get();
}
