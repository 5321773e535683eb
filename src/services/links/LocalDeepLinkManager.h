#pragma once

#include "framework/navigation/ILevelLinks.h"
#include "platform/engine/Component.h"
#include "services/links/DeepLinksManager.h"

/// Turns a link with the query id=level&number=12 into a level for the screens to open.
class LocalDeepLinkManager : public Component, public IInitializable, public IDisposable, public ILevelLinks
{
public:
    static constexpr auto TYPE = "id";
    static constexpr auto NUMBER = "number";

    /// Also takes up a link that came earlier, once.
    void Initialize() override;
    /// No link is taken up any more: the application is closing.
    void Dispose() override;

    /// For a tap on a reminder. Nothing raises it: a reminder's link carries no level, and opens the game as it is.
    Event<> OnClickByPush;

private:
    void OnLinkReceived(const QString& link, const DeepLinksManager::Query& userData);
    void OpenLevel(const QString& number);
};
