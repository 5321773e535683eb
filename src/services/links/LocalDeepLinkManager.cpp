/*
 * Listens to DeepLinksManager, picks the links whose id is "level" and raises OnOpenWithDeepLink
 * with the number. Other links end in OnLinkReceived.
 */
#include "services/links/LocalDeepLinkManager.h"

void LocalDeepLinkManager::Initialize()
{
    qInfo("[DeepLink] subscribe");
    DeepLinksManager& links = DeepLinksManager::Instance();
    links.OnReceiveDynamicLinkHandle.Subscribe(this, &LocalDeepLinkManager::OnLinkReceived);
    // Taking the link out leaves both fields empty, so a later Initialize does not open the same
    // one again.
    if (!links.Link.isEmpty())
        OnLinkReceived(std::exchange(links.Link, {}), std::exchange(links.DeepLinkData, {}));
}

void LocalDeepLinkManager::Dispose()
{
    if (auto* links = TryResolve<DeepLinksManager>())
        links->OnReceiveDynamicLinkHandle.Unsubscribe(this);
}

void LocalDeepLinkManager::OnLinkReceived(const QString& /*link*/, const DeepLinksManager::Query& userData)
{
    if (!userData.contains(TYPE)) {
        qInfo("[DeepLink] start screen = null (no parametr)");
        return;
    }
    if (userData.at(TYPE) != "level")
        return;

    if (userData.contains(NUMBER))
        OpenLevel(userData.at(NUMBER));
    else
        qInfo("[DeepLink] Level is empty ");
}

void LocalDeepLinkManager::OpenLevel(const QString& number)
{
    bool isNumber = false;
    // Blanks around the number are dropped. An empty text, "5a" or a number too large for int
    // clears isNumber.
    const int level = number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        qWarning("[DeepLink] The level is not a number");
        return;
    }
    qInfo("[DeepLink] Level = %d", level);
    // Stored before the event, so a listener that reads LevelDeepLink finds the new level.
    LevelDeepLink = level;
    OnOpenWithDeepLink.Raise(level);
}
