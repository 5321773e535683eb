/*
 * Ties a sub-tab to the category and state that its list is opened with, and so also tells the
 * sub-tabs that have a list from the others.
 */
#pragma once

#include "screens/levels/BaseLevelList.h"
#include "screens/menu/UIMenuButton.h"

/// What the list under a sub-tab holds.
struct MenuList
{
    SubMenuPage SubPage;
    LevelTargetEnum Target;
    LevelStateEnum State = LevelStateEnum::Undefined;
};

// MyWorksLight to MyWorkFree, CustomCreate and UnDefined have no row, so MenuListOf gives null for
// them and callers must check.
inline constexpr MenuList MenuLists[] = {
    {SubMenuPage::LibraryLight, LevelTargetEnum::OtherLight},
    {SubMenuPage::LibraryMedium, LevelTargetEnum::OtherMedium},
    {SubMenuPage::LibraryHard, LevelTargetEnum::OtherHard},
    {SubMenuPage::LibraryFree, LevelTargetEnum::Free},
    {SubMenuPage::MyWorksAll, LevelTargetEnum::Undefined, LevelStateEnum::Complete},
    {SubMenuPage::MyWorksInProgress, LevelTargetEnum::Undefined, LevelStateEnum::Start},
    {SubMenuPage::CustomMyWorks, LevelTargetEnum::Custom}};

/// Null for a sub-page that is not a list.
inline const MenuList* MenuListOf(SubMenuPage subPage)
{
    const MenuList* list = std::ranges::find(MenuLists, subPage, &MenuList::SubPage);
    return list != std::end(MenuLists) ? list : nullptr;
}
