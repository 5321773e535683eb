#include "screens/settings/PopupLockit.h"

#include "framework/settings/AppSettings.h"
#include "platform/engine/Templates.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LockitConfig.h"

void UILockitItem::Init(const QString& lockit, bool isActive, const QUrl& texture,
                        const Callback<const QString&>& onClick)
{
    _lockit = lockit;
    SceneObject()->setObjectName("Language_" + lockit);
    if (!texture.isEmpty())
        flag->SetSource(texture);
    const auto names = LocalesHelper::LocalesNameMap();
    if (const auto name = std::ranges::find(names, lockit, &LocalesHelper::LanguageName::Code); name != names.end())
        nameLockit->SetText(name->Name);
    switcher->UpdateState(isActive, /*fast=*/true, {this, [this, onClick] { onClick(_lockit); }});
}

void PopupLockit::FillUIElementsInfo()
{
    const LockitConfig flags = LockitConfig::Load();
    for (const LocalesHelper::Language& language : LocalesHelper::LocalesMap()) {
        auto* row = Templates::Instance().Instantiate<UILockitItem>(*item, grid);
        row->Init(language.Code, language.Code == ::LocalizationManager::CurrentLocale(),
                  flags.GetTexture(language.Code), {this, &PopupLockit::OnClickItem});
        _items.push_back(row);
    }
}

void PopupLockit::OnClickItem(const QString& locale)
{
    if (AppSettings::IsMusicOn())
        PlayPopupSound(ListUIEffectType::ButtonClick1);
    // The tapped code itself, not the first code of its language: that would turn Brazilian Portuguese into European
    // and Traditional Chinese into Simplified, and the list would slide the tapped switch on over a language it is not.
    LocalizationManager->ReInitialize(locale);
    for (UILockitItem* row : _items)
        row->SetVisibleSwitch(locale);
}

#include "moc_PopupLockit.cpp"
