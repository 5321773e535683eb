#pragma once

#include <QVector3D>

#include <array>
#include <utility>

/// The constants of a level map.
namespace ConstLevel {

inline constexpr bool TestMode = false;
inline constexpr int NotFound = -1;
inline constexpr float AvatarScale = 60;
inline constexpr float DelayForStartLevel = 0.5f;
/// The shape of screen, width over height, that the map is drawn for.
inline constexpr float ScaleFactor = 0.75f;

inline constexpr const char* AvatarName = "Avatar_";
inline constexpr const char* LevelName = "lv_";
/// What is trimmed off the name of a level object to leave its number.
inline constexpr std::array LevelCharName{'l', 'v', '_'};

inline constexpr const char* TexturesPath = "Textures/UI/GameScene/HUD/";
inline constexpr const char* MaterialsPath = "Materials/Map/Levels/";
inline constexpr const char* PrefabsPath = "Prefabs/Map/";

inline constexpr const char* GirlAvatarCircle = "GirlAvatarCircle";
inline constexpr const char* BoyAvatarCircle = "BoyAvatarCircle";
/// The pictures that the map loads by their resource path, and the files of the assets folder that hold them.
inline constexpr std::pair<const char*, const char*> Textures[] = {
    {"Textures/UI/GameScene/HUD/GirlAvatarCircle", "pictures/character_girl.svg"},
    {"Textures/UI/GameScene/HUD/BoyAvatarCircle", "pictures/character_boy.svg"},
};

using AvatarPositions = std::array<QVector3D, 5>;
inline constexpr AvatarPositions AvatarFriendPositionRigth{
    {{50, -50, -50}, {60, -50, -40}, {70, -50, -30}, {80, -50, -20}, {90, -50, -10}}};
inline constexpr AvatarPositions AvatarFriendPositionLeft{
    {{-50, -50, -50}, {-60, -50, -40}, {-70, -50, -30}, {-80, -50, -20}, {-90, -50, -10}}};
inline constexpr AvatarPositions AvatarFriendPositionRigthSpike{
    {{80, 0, -50}, {90, 0, -40}, {100, 0, -30}, {110, 0, -20}, {120, 0, -10}}};

enum class TypeLevel
{
    Score,
    Dropping,
    Prison,
    FreeDragons,
    FillBar,
    FeedDragonlings,
    Digging,
    Collapse,
    Flood,
    TreasureRoom,
    Boss,
    Locked = 100
};

enum class TypeButton
{
    Settings,
    Add,
    Group
};

enum class TypeEffect
{
    IconGlow
};

enum class MapObject
{
    UserAvatar,
    FriendAvatar
};

inline constexpr std::pair<TypeLevel, const char*> PathMaterials[] = {
    {TypeLevel::Score, "Materials/Map/Levels/_icon_level_score"},
    {TypeLevel::Dropping, "Materials/Map/Levels/_icon_level_dropping"},
    {TypeLevel::Prison, "Materials/Map/Levels/_icon_level_prison"},
    {TypeLevel::FreeDragons, "Materials/Map/Levels/_icon_level_freeing"},
    {TypeLevel::FillBar, "Materials/Map/Levels/_icon_level_fill_bar"},
    {TypeLevel::FeedDragonlings, "Materials/Map/Levels/_icon_level_feeding"},
    {TypeLevel::Digging, "Materials/Map/Levels/_icon_level_digging"},
    {TypeLevel::Flood, "Materials/Map/Levels/_icon_level_flood"},
    {TypeLevel::Boss, "Materials/Map/Levels/_icon_level_boss"},
    {TypeLevel::Locked, "Materials/Map/Levels/_icon_level_locked"},
};

/// By TypeButton.
inline constexpr std::array ButtonName{"ButtonSettings", "ButtonAdd", "ButtonGroup"};
/// By TypeEffect.
inline constexpr std::array PathEffect{"Prefabs/Map/Icon_Glow"};
/// By MapObject.
inline constexpr std::array MapObjectBame{"Prefabs/Map/AvatarOffline", "Prefabs/Map/AvatarOnline"};

} // namespace ConstLevel
