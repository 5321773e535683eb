/*
 * Walks the main lists as a new player sees them, then again after levels have been marked as
 * played, and ends at the question on quitting. The empty pictures must come before the marking.
 */
#include "Tour.h"
#include "data/levels/LevelManager.h"
#include "data/user/UserStorage.h"
#include "platform/ui/ScrollList.h"
#include "support/PlayedLevels.h"

namespace {

void VisitMenu(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Device.Screen = game.Options.WindowSize;
    game.Start();
    tour.Shoot("first-start");
    game.Tap("BtnMyWorks");
    tour.Shoot("nothing-solved");

    const LevelList& light = LevelManager::Instance().LevelListOtherLight;
    // 3 - index % 4 gives 3, 2, 1, 0 and round again, so the nine levels show every result from 3
    // down to 0.
    for (int index = 0; index < 9; ++index)
        MarkAsPlayed(light[index], 3 - index % 4);
    UserStorage& wallet = UserStorage::Instance();
    // The amount is a change, not a total: from 5 it would be -4, which leaves 1.
    wallet.ModifyBoostType(UserStorage::UserBoostType::Energy, 1 - wallet.Energy());
    game.Tap("TabSolved");
    tour.Shoot("solved");
    game.Hold(*game.FindAll("LevelList/Title").front(), 1.2);
    tour.Shoot("reset");
    game.PressBack();

    game.Tap("BtnLibrary");
    game.Wait(0.2);
    game.Tap("TabFree");
    game.Wait(0.2);
    static_cast<ScrollList&>(game.Get("LevelList")).SetPosition(0.5);
    tour.Shoot("free-play");

    game.Tap("BtnCustom");
    game.Wait(0.2);
    game.Tap("TabMyGames");
    tour.Shoot("no-custom-games");
    game.PressBack();
    tour.Shoot("quit");
}

const Tour::Leg menu("menu", VisitMenu);

} // namespace
