/*
 * Hands out compiled templates by kind, held through QPointer, which turns null when a component
 * is deleted; the next request then loads it again.
 */
#include "gameplay/board/PoolManager.h"

#include "framework/constants/Strings.h"
#include "platform/engine/Templates.h"

void PoolManager::Initialize()
{
    for (const auto& [type, path] : Strings::UriResourceDictionaryPiece)
        _templates[type] = Templates::Instance().Load(path);
}

QQmlComponent* PoolManager::GetInstanceByType(GameTypeEnum type)
{
    // Adds a null entry for a kind not asked for before.
    QPointer<QQmlComponent>& source = _templates[type];
    if (!source) {
        const auto path = Strings::UriResourceDictionaryPiece.find(type);
        if (path != Strings::UriResourceDictionaryPiece.end())
            source = Templates::Instance().Load(path->second);
    }
    return source;
}
