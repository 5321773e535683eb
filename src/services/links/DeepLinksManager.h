#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

#include <map>

/// Hears the links that the game is opened with, and splits their queries into pairs.
class DeepLinksManager : public QObject
{
public:
    using Query = std::map<QString, QString>;
    /// Hears a link and its pairs.
    using OnReceiveDynamicLinkDelegate = Event<const QString&, const Query&>;

    static DeepLinksManager& Instance() { return Container::Current().Shared<DeepLinksManager>(); }
    DeepLinksManager();

    /// Keys and values are taken as they stand. A link without a query, or with a key twice, is ignored.
    void OnReceiveDynamicLink(const QString& link);
    /// Acts as if a link to level 5 had been opened.
    void FakeLink();

    OnReceiveDynamicLinkDelegate OnReceiveDynamicLinkHandle;
    /// The last link, and its pairs.
    QString Link;
    Query DeepLinkData;
};
