/*
 * Runs the menu's tabs and builds the page below them. Init collects the tabs, restores the stored
 * choice and shows it. A tap records the new choice and starts a fade, whose callback is
 * ShowCurrentPage; that stores the choice, updates the tabs, destroys the old page and
 * instantiates the new one. _menuPage and _subMenuPage, which keeps a sub-tab for each page, are
 * the state these steps share, so they must be set before ShowCurrentPage runs.
 */
#include "screens/menu/UIMenuButtons.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/popups/UIManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/widgets/UIBadge.h"
#include "platform/engine/Templates.h"
#include "screens/menu/MenuLists.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"

#include <QMetaEnum>

namespace {

constexpr double FadeSeconds = 0.1;

/// In the order of MenuPage; the settings, which open over the page, leave the title as it is. The daily page has a
/// title of its own: without one it would keep that of the page before it, or show none when the menu opens on it.
constexpr std::array TitleKeys{"menu_main_title", "menu_mywork_title", "menu_custom_title", "", "menu_daily_title"};

/// The templates of the pages.
constexpr auto livelListObject = "LevelList";
constexpr auto livelCustomObject = "UIBaseLevelCustom";
constexpr auto dailyCustomObject = "UICalendar";

template <class Enum>
QString NameOf(Enum value)
{
    // valueToKey gives null for a number without an enumerator, and the name is then an empty
    // string.
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

void MarkAsSeen(MenuPage page)
{
    // With no solved level the MyWorks badge is left alone, as no later branch matches that page.
    if (page == MenuPage::MyWorks && LevelsStorage::Instance().MaxOpenLevelAll > 0)
        UIBadge::SetViewBadge(UIBadge::BadgeType::MyWorks);
    else if (page == MenuPage::Custom)
        UIBadge::SetViewBadge(UIBadge::BadgeType::Create);
    else if (page == MenuPage::Daily)
        UIBadge::SetViewBadge(UIBadge::BadgeType::Calendar);
}

} // namespace

void UIMenuButtons::Init()
{
    Container->Provide<UIMenuButtons>(*this);
    // Must come before LoadPages and ShowCurrentPage, which both loop over the tabs.
    buttons = ComponentsUnder<UIMenuButton>(SceneObject());
    LoadPages();
    ShowCurrentPage();
}

void UIMenuButtons::Subscribe()
{
    btnSettings->Clicked.Subscribe(this, [this] {
        UIBadge::SetViewBadge(UIBadge::BadgeType::Settings);
        UIManager->CreateNewUIElement(UiElementType::Settings);
    });
    LevelsStorage& storage = LevelsStorage::Instance();
    // Each of these can change which cards belong in the list, so the page is built anew, without
    // the fade-in of a tap.
    for (Event<>* change : {&storage.DeleteCustomLevel, &storage.ResetLevel, &AppSettings::HideCompleted()})
        change->Subscribe(this, &UIMenuButtons::ShowCurrentPage);
    LocalizationManager->LockitUpdated.Subscribe(this, &UIMenuButtons::ReInit);
    // Relies on Init having filled `buttons`, and on each tab sitting on a Button.
    for (UIMenuButton* tab : buttons)
        qobject_cast<Button*>(tab->Item())->Clicked.Subscribe(this, [this, tab] { OnCheckListener(*tab); });
}

// Replaces the page's remembered sub-tab too, so a later return to that page through its main tab
// opens the same one.
void UIMenuButtons::OpenMenu(MenuPage page, SubMenuPage subPage)
{
    _menuPage = page;
    _subMenuPage[page] = subPage;
    ShowCurrentPage();
}

// What is stored counts only where a tab leads to it. Otherwise a page opens on its first sub-tab.
void UIMenuButtons::LoadPages()
{
    std::map<int, int> stored = AppSettings::MenuSubPage();
    _subMenuPage[MenuPage::Settings] = SubMenuPage::UnDefined;
    for (const UIMenuButton* tab : buttons) {
        const auto page = static_cast<int>(tab->menuPage);
        if (page == AppSettings::MenuPage())
            _menuPage = tab->menuPage;
        SubMenuPage& chosen = _subMenuPage[tab->menuPage];
        // A page with nothing stored reads as 0, which is UnDefined and so matches no sub-tab.
        const bool isStored = stored[page] == static_cast<int>(tab->subMenuPage);
        // The page's first sub-tab is taken as a fallback, and the stored one replaces it when the
        // loop gets there. With 3 stored for Library and the tabs in enum order, LibraryLight is
        // chosen first, LibraryMedium is passed over and LibraryHard wins.
        if (tab->subMenuPage != SubMenuPage::UnDefined && (isStored || chosen == SubMenuPage::UnDefined))
            chosen = tab->subMenuPage;
    }
}

void UIMenuButtons::OnCheckListener(const UIMenuButton& tab)
{
    // Has to happen while the old list still exists, since SetView destroys it.
    if (levelList)
        levelList->SaveLastPosition();
    _menuPage = tab.menuPage;
    // exchange returns the sub-tab chosen before, so the flag is true only for a repeated tap:
    // LibraryLight to LibraryHard gives false, LibraryHard again gives true. A main tab keeps its
    // page's sub-tab.
    if (tab.subMenuPage != SubMenuPage::UnDefined)
        _isUpToFirstLevel = std::exchange(_subMenuPage[_menuPage], tab.subMenuPage) == tab.subMenuPage;
    // Ends a fade still running from an earlier tap, so that two don't work on the same `fade`.
    StopAllRoutines();
    StartRoutine(fade->FadeInRoutine(FadeSeconds, {this, &UIMenuButtons::ShowCurrentPage}));
    PlayPopupSound(ListUIEffectType::ButtonClick2);
}

void UIMenuButtons::ShowCurrentPage()
{
    SetButtonsState(_menuPage, _subMenuPage[_menuPage]);
    SetView(_menuPage, _subMenuPage[_menuPage]);
}

void UIMenuButtons::SetButtonsState(MenuPage page, SubMenuPage subPage)
{
    std::map<int, int> stored;
    // The whole map is stored, not just the current page, so each page gets its own sub-tab back
    // at the next start.
    for (const auto& [each, chosen] : _subMenuPage)
        stored[static_cast<int>(each)] = static_cast<int>(chosen);
    AppSettings::SetMenuSubPage(stored);
    AppSettings::SetMenuPage(static_cast<int>(page));
    for (UIMenuButton* tab : buttons)
        tab->SetViewButton(page, subPage);
}

void UIMenuButtons::SetView(MenuPage page, SubMenuPage subPage)
{
    Destroy(curretListObject);
    panelUIBtn->setVisible(page != MenuPage::Custom && page != MenuPage::Daily);
    panelScrollMenu->setVisible(page != MenuPage::Daily);
    AnalyticsManager::Instance().OnClickMenuButton(NameOf(page), NameOf(subPage));
    MarkAsSeen(page);

    Templates& templates = Templates::Instance();
    // Daily is decided by the page alone, the rest by the sub-page. One that matches no branch
    // leaves the area empty after the Destroy above.
    if (page == MenuPage::Daily) {
        curretListObject = templates.Instantiate(dailyCustomObject, livelListParent);
    } else if (subPage == SubMenuPage::CustomCreate) {
        curretListObject = templates.Instantiate(livelCustomObject, livelListParent);
        LevelManager::Instance().SetNewLevelTarget(LevelTargetEnum::Custom);
    } else if (const MenuList* list = MenuListOf(subPage)) {
        curretListObject = templates.Instantiate(livelListObject, livelListParent);
        levelList = GetComponent<BaseLevelList>(curretListObject);
        if (page != MenuPage::Custom)
            LevelManager::Instance().SetNewLevelTarget(list->Target);
        // Comes after SetNewLevelTarget because the panel checks LevelManager's level type.
        infoPanel->Show();
        levelList->Init(list->Target, _isUpToFirstLevel, list->State);
    }

    UpdateLockit(page, subPage);
    StartRoutine(fade->FadeOutRoutine(FadeSeconds));
}

void UIMenuButtons::ReInit()
{
    // A change of language only needs a new title here; the page itself stays.
    UpdateLockit(_menuPage, _subMenuPage[_menuPage]);
}

void UIMenuButtons::UpdateLockit(MenuPage page, SubMenuPage /*subPage*/)
{
    // at() throws for a page past the end of TitleKeys, so a new MenuPage needs an entry there, if
    // only an empty one.
    if (const QString key = TitleKeys.at(static_cast<size_t>(page)); !key.isEmpty())
        _title->SetText(LocalizationManager->GetString(key));
}

#include "moc_UIMenuButtons.cpp"
