#include "services/localization/LockitConfig.h"

#include "platform/ui/Sprite.h"
#include "services/localization/LocalesHelper.h"

QUrl LockitConfig::GetTexture(const QString& code)
{
    const auto hasCode = [&](const LocalesHelper::Language& language) { return code == language.Code; };
    return std::ranges::any_of(LocalesHelper::LocalesMap(), hasCode) ? AssetUrl("flags/" + code + ".svg") : QUrl();
}
