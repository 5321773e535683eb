/*
 * Pictures the two shops, the popups that offer to unlock something, and the theme lists for
 * boards and pieces. The shop and the themes are separate legs, so each starts from a new
 * installation.
 */
#include "Tour.h"
#include "framework/popups/UIManager.h"
#include "screens/shop/PopupShowLock.h"

namespace {

void ShowUnlock(Tour& tour, PopupShowLock::TypePopup type, const QString& name)
{
    UIManager::Instance().CreateNewUIElement<PopupShowLock>(UiElementType::PopupShowLock)->Init({}, {}, type);
    tour.Shoot(name);
    tour.Game.PressBack();
}

void VisitShop(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Start();

    game.Tap("btnShopKey");
    tour.Shoot("offers");
    // The last offer in the list; a new player's coins do not cover it, which brings up the
    // "no-coins" popup.
    game.Tap(*game.FindAll("BtnBuy").back());
    tour.Shoot("no-coins");
    game.Tap("BtnOk");
    game.PressBack();
    game.Tap("btnShopCoin");
    tour.Shoot("coins");
    game.PressBack();

    UserStorage::Instance().SetEnergy(1);
    ShowUnlock(tour, PopupShowLock::TypePopup::Match, "unlock-level");
    ShowUnlock(tour, PopupShowLock::TypePopup::Booster, "unlock-hint");
}

// Expects the settings screen and returns to it: the first press back closes the unlock popup, the
// second the theme list. The next call can then tap its own row. The last card is taken because it
// is still locked.
void ShowThemes(Tour& tour, const QString& row, const QString& card, const QString& name)
{
    GameHarness& game = tour.Game;
    game.Tap(row);
    tour.Shoot(name);
    game.Tap(*game.FindAll(card).back());
    tour.Shoot(name + "-unlock");
    game.PressBack();
    game.PressBack();
}

void VisitThemes(Tour& tour)
{
    tour.Game.Start();
    tour.Game.Tap("BtnSettings");
    ShowThemes(tour, "BtnThemesBoard", "ThemeCard", "boards");
    ShowThemes(tour, "BtnThemesPiece", "PieceThemeCard", "pieces");
}

const Tour::Leg shop("shop", VisitShop);
const Tour::Leg themes("themes", VisitThemes);

} // namespace
