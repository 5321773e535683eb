/*
 * Goes through the settings screen and the popups around it. Three popups are created directly
 * through UIManager, so the walk need not bring about the situations that call for them.
 */
#include "Tour.h"
#include "framework/popups/UIManager.h"

namespace {

void VisitSettings(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Options.Settings.SupportMail = "support@example.org";
    game.Start();

    game.Tap("BtnSettings");
    tour.Shoot("top");
    game.Tap("BtnLanguage");
    tour.Shoot("languages");
    game.PressBack();
    game.Tap("BtnSupport");
    tour.Shoot("bottom");
    game.Tap("BtnStatistic");
    tour.Shoot("sign-in");
    // The first press closes the sign-in question, the second leaves the settings, so that the
    // popups below open over the main screen.
    game.PressBack();
    game.PressBack();

    for (const auto& [type, name] : {std::pair{UiElementType::PopupShowBackup, "backup"},
                                     {UiElementType::PopupInfoUpdate, "update"},
                                     {UiElementType::PopupUserReport, "report"}}) {
        UIManager::Instance().CreateNewUIElement(type);
        tour.Shoot(name);
        game.PressBack();
    }

    game.Tap("BtnAccount");
    tour.Shoot("signed-in");
}

const Tour::Leg settings("settings", VisitSettings);

} // namespace
