/*
 * Looks up pictures, templates and names for the level map in the tables of ConstLevel, and reads
 * level numbers and the screen's shape. Enumeration values serve as indexes into those tables, so
 * the two must keep the same order.
 */
#include "data/map/HelperLevel.h"

#include "platform/engine/Templates.h"
#include "platform/ports/IDevice.h"
#include "platform/ui/Sprite.h"

using namespace ConstLevel;

namespace {

struct EffectCache
{
    Ref<QObject> Glow;
};

bool IsTrimmed(QChar character)
{
    // A character outside Latin-1 converts to 0, which matches none of the trimmed letters.
    return std::ranges::count(LevelCharName, character.toLatin1()) > 0;
}

} // namespace

QUrl HelperLevel::LoadTexture(const QString& path)
{
    const auto texture = std::ranges::find(Textures, path, [](const auto& entry) { return QString(entry.first); });
    return texture != std::end(Textures) ? AssetUrl(texture->second) : QUrl();
}

QUrl HelperLevel::LoadTextureAvatar(int type)
{
    return LoadTexture(QString(TexturesPath) + (type != 0 ? GirlAvatarCircle : BoyAvatarCircle));
}

QObject* HelperLevel::CreateAvatarObject(MapObject mapObject, QObject* parent)
{
    return Templates::Instance().Instantiate(MapObjectBame.at(qToUnderlying(mapObject)), parent);
}

QObject* HelperLevel::InstantiateUiElement(TypeEffect kind, QObject* parent)
{
    if (kind != TypeEffect::IconGlow)
        return nullptr;
    // The cache is shared through the container, so a later call gets the first object back and
    // its `parent` is not used.
    Ref<QObject>& glow = Container::Current().Shared<EffectCache>().Glow;
    if (!glow)
        glow = Templates::Instance().Instantiate(PathEffect.at(qToUnderlying(kind)), parent);
    return glow;
}

QString HelperLevel::GetButtonName(TypeButton type)
{
    return ButtonName.at(qToUnderlying(type));
}

int HelperLevel::GetLevelNumber(const QObject* level)
{
    QString name = level->objectName();
    // Both ends are trimmed one character at a time: "lv_12" becomes "12" and the answer is 11.
    while (!name.isEmpty() && IsTrimmed(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && IsTrimmed(name.back()))
        name.chop(1);

    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A negative number names no level, and the lowest one would overflow when counted from 0.
    if (isNumber && number >= 0)
        return number - 1;
    qInfo("Problem parsing level number");
    return NotFound;
}

// A screen of 3 to 4 gives 1, and one of 3 to 2 gives 1.5 / 0.75 = 2.
float HelperLevel::GetScale()
{
    const QSizeF screen = Resolve<IDevice>().ScreenSize();
    return static_cast<float>(screen.width() / screen.height()) / ScaleFactor;
}
