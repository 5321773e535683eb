/*
 * Shows one tab's state: whether it is selected, its content, and a bar with a number.
 * UIMenuButtons passes the current page in through SetViewButton, while storage events refresh
 * only the bar and the number.
 */
#include "screens/menu/UIMenuButton.h"

#include "data/progress/LevelsStorage.h"
#include "screens/menu/MenuLists.h"
#include "screens/menu/SolvedShare.h"

void UIMenuButton::Subscribe()
{
    LevelsStorage& storage = LevelsStorage::Instance();
    for (Event<>* change : {&storage.UpdateCustomLevel, &storage.UpdateLevelComplete, &storage.UpdateLevel})
        change->Subscribe(this, &UIMenuButton::SetViewProgress);
}

void UIMenuButton::SetViewButton(MenuPage page, SubMenuPage subPage)
{
    if (contentButton)
        contentButton->setVisible(page == menuPage);
    // A main tab compares pages, a sub-tab only sub-pages. Writing through setProperty emits
    // selectedChanged, which a plain assignment to the field would not.
    setProperty("selected", subMenuPage == SubMenuPage::UnDefined ? page == menuPage : subPage == subMenuPage);
    SetViewProgress();
}

void UIMenuButton::SetViewProgress()
{
    // MyWorksInProgress is the last enumerator; one added after it would throw here.
    if (subMenuPage > SubMenuPage::MyWorksInProgress)
        throw std::out_of_range("subMenuPage");
    if (!slidertexture || !slidertext)
        return;

    if (menuPage == MenuPage::MyWorks) {
        const LevelsStorage& storage = LevelsStorage::Instance();
        const bool isSolvedTab = subMenuPage == SubMenuPage::MyWorksAll;
        slidertexture->SetValue(1);
        slidertext->SetText(QString::number(isSolvedTab ? storage.MaxOpenLevelAll : storage.MaxStartedLevelAll));
        return;
    }
    const MenuList* list = MenuListOf(subMenuPage);
    // Without a list, a main tab gets 0 of 1, so 0%, and a sub-tab such as CustomCreate 1 of 1, so
    // 100%.
    const SolvedShare share =
        list ? SolvedShare::Of(list->Target) : SolvedShare{subMenuPage == SubMenuPage::UnDefined ? 0 : 1, 1};
    slidertexture->SetValue(share.Ratio());
    slidertext->SetText(QString::number(share.Percent()) + '%');
}

#include "moc_UIMenuButton.cpp"
