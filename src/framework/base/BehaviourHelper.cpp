/*
 * Looks up the shared services when Inject runs and keeps plain pointers to them. Container must
 * be set first, since the other lookups go through it.
 */
#include "framework/base/BehaviourHelper.h"

void BehaviourHelper::Inject()
{
    Container = &::Container::Current();
    BackButtonManager = Container->Find<::BackButtonManager>();
    UIManager = Container->Find<::UIManager>();
    LocalizationManager = Container->Find<::LocalizationManager>();
    LevelHelper = Container->Find<::LevelHelper>();
    NavigationService = Container->Find<::NavigationService>();
    ThemesManager = Container->Find<::ThemesManager>();
    RemoteConfig = Container->Find<::RemoteConfig>();
}

#include "moc_BehaviourHelper.cpp"
