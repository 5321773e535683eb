/*
 * Turns the rules from first page to last and takes one picture of each.
 */
#include "Tour.h"
#include "framework/navigation/NavigationService.h"
#include "screens/rules/RulesManager.h"
#include "screens/rules/RulesNavigationArgs.h"

namespace {

void VisitRules(Tour& tour)
{
    // Each page gets this long before its picture, so that the example moves on its board have
    // begun to play.
    constexpr double FirstMovesSeconds = 8;

    GameHarness& game = tour.Game;
    game.Start();
    NavigationService::Instance().Navigate(RulesNavigationArgs());
    game.WaitForScene("Rules");
    for (int page = RulesManager::FirstPage; page <= RulesManager::LastPage; ++page) {
        tour.Shoot(QString("page-%1").arg(page), FirstMovesSeconds);
        game.Tap("BtnNext");
    }
}

const Tour::Leg rules("rules", VisitRules);

} // namespace
