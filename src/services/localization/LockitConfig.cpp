/*
 * Reads the pairs of locale code and flag file from a resource, and finds the flag for a code. Bad
 * data costs flags but never stops the list.
 */
#include "services/localization/LockitConfig.h"

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr auto ResourceFile = ":/assets/LockitConfig.json";

} // namespace

LockitConfig LockitConfig::Load()
{
    LockitConfig config;
    // A missing file is read as empty bytes and a broken one becomes null, so both end in the
    // warning below.
    const Json::Value resource = Json::Parse(Files::Read(ResourceFile).value_or(QByteArray())).value_or(nullptr);
    const auto entries = resource.is_object() ? resource.find("LokitsMap") : resource.end();
    if (entries == resource.end() || !entries->is_array()) {
        qWarning("The resource LockitConfig cannot be read: the languages are listed without flags");
        return config;
    }
    for (const Json::Value& entry : *entries) {
        // A bad entry is passed over alone, and the others keep their flags.
        if (!entry.is_object())
            continue;
        const auto lokit = Json::Member<QString>(entry, "Lokit");
        const auto map = Json::Member<QString>(entry, "Map");
        if (lokit && map)
            config.LokitsMap.push_back({*lokit, *map});
    }
    return config;
}

QUrl LockitConfig::GetTexture(const QString& code) const
{
    // If a code is listed twice, the first entry counts.
    const auto helper = std::ranges::find(LokitsMap, code, &LockitHelper::Lokit);
    return helper != LokitsMap.end() ? AssetUrl(helper->Map) : QUrl();
}
