#include "services/links/DeepLinksManager.h"

#include "data/files/AppPath.h"
#include "framework/base/DebugLogger.h"
#include "platform/ports/ILinks.h"

DeepLinksManager::DeepLinksManager()
{
    auto& links = Resolve<ILinks>();
    links.LinkActivated.Subscribe(this, &DeepLinksManager::OnReceiveDynamicLink);
    OnReceiveDynamicLink(links.LaunchLink());
}

void DeepLinksManager::OnReceiveDynamicLink(const QString& link)
{
    if (!link.contains('?'))
        return;

    Query query;
    for (const QString& piece : link.section('?', 1, 1).split('&')) {
        const QStringList parts = piece.split('=');
        if (parts.size() >= 2 && !query.emplace(parts[0], parts[1]).second) {
            DebugLogger::LogError("[DeepLink] A key comes twice in the link");
            return;
        }
    }
    // Set only once the whole query has been read: a link that failed half-way would otherwise still be handled when
    // the level links start.
    Link = link;
    DeepLinkData = query;
    OnReceiveDynamicLinkHandle.Raise(link, query);
}

void DeepLinksManager::FakeLink()
{
    OnReceiveDynamicLink(AppPath::AppURL().section('?', 0, 0) + "?id=level&number=5");
}
