#pragma once

#include "platform/engine/Component.h"

class BackButtonManager;
class LevelHelper;
class LocalizationManager;
class NavigationService;
class RemoteConfig;
class ThemesManager;
class UIManager;

/// The base of the game's components: it has the long-lived services at hand from its creation hook on.
/// The members hide the types that they are named after, so a subclass writes such a type as `::UIManager`.
class BehaviourHelper : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

protected:
    void Inject() override;

    ::BackButtonManager* BackButtonManager = nullptr;
    ::Container* Container = nullptr;
    ::UIManager* UIManager = nullptr;
    ::LocalizationManager* LocalizationManager = nullptr;
    ::LevelHelper* LevelHelper = nullptr;
    ::NavigationService* NavigationService = nullptr;
    ::ThemesManager* ThemesManager = nullptr;
    ::RemoteConfig* RemoteConfig = nullptr;
};
