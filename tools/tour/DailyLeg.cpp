/*
 * Takes pictures of the daily offer before and after its reward moves on, then of the calendar for
 * this month and the one before.
 */
#include "Tour.h"
#include "data/user/UserStorage.h"
#include "framework/settings/AppSettings.h"
#include "screens/offer/DailyOfferManager.h"

namespace {

void VisitDaily(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Start();
    // Counted back from the game's clock: on the 5th, 2 and 3 fall in this month, the rest in the
    // last.
    for (const int daysAgo : {2, 3, 6, 11, 20})
        UserStorage::Instance().SetDailyComplete(game.Clock.Today().addDays(-daysAgo));
    AppSettings::SetDailyOfferRewardIndex(1);
    tour.Shoot("buttons");

    game.Tap("BtnDailyOffer");
    tour.Shoot("offer");
    game.PressBack();
    DailyOfferManager::Instance().SetNextReward();
    game.Tap("BtnDailyOffer");
    tour.Shoot("offer-taken");
    game.PressBack();

    game.Tap("BtnDaily");
    tour.Shoot("calendar");
    game.Tap("BtnPreviousMonth");
    tour.Shoot("last-month");
}

const Tour::Leg daily("daily", VisitDaily);

} // namespace
