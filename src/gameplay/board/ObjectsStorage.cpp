#include "gameplay/board/ObjectsStorage.h"

#include "framework/constants/ErrorMessages.h"
#include "framework/constants/Helpers.h"

namespace {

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

void Configurator::SetConfiguration(BaseBoardObject& baseObject, GameTypeEnum objectType)
{
    using enum GameTypeEnum;
    if (objectType == ChessCell || objectType == ChessBoard || objectType == None)
        throw std::out_of_range("objectType");
    baseObject.Configuration = {IsKnown(objectType) ? objectType : None, Helpers::GetSpriteColor(objectType)};
}

void ObjectsStorage::InitBaseBoardObject(QObject* object, GameTypeEnum type)
{
    auto* component = GetComponent<BaseBoardObject>(object);
    if (!component)
        throw std::invalid_argument(NameOf(type) + ErrorMessages::ErrorNullBaseBoardObject);
    Configurator::SetConfiguration(*component, type);
    if (component->GetTypePiece() != GameTypeEnum::None)
        _objectsStorageList.emplace_back(component);
}

void ObjectsStorage::DestroyAllObjects()
{
    for (const Ref<BaseBoardObject>& each : std::exchange(_objectsStorageList, {})) {
        if (each)
            Destroy(each->SceneObject());
    }
}
