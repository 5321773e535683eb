/*
 * Shows what appears around the start of the game: splash, consent form, privacy options, request
 * for a review, toast and loading bar. The first leg uses Launch and steps the game itself, since
 * Start would run past the splash.
 */
#include "Tour.h"
#include "framework/navigation/PopupLoadingBar.h"
#include "framework/popups/UIManager.h"
#include "platform/desktop/LocalConsentService.h"
#include "platform/engine/Stage.h"
#include "services/consent/PlatformConsent.h"
#include "services/localization/LocalizationManager.h"
#include "services/review/RateUsManger.h"

namespace {

void VisitStart(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Options.Settings.StorePage = "https://store.example/tavrin";
    // Must be set before Launch, which builds the container. The local service keeps the player's
    // answer in the data folder, so a new installation is asked.
    game.BindPorts = [&game](Container& container) {
        container.Bind<LocalConsentService, IConsentService>(game.Options.Folders.Data);
    };
    game.Launch();
    // A new scene is drawn from its second step, once its components have filled it in.
    game.Step();
    tour.Shoot("splash", 0);
    // The same scene half a second later, when the form has come up over the splash.
    tour.Shoot("consent");
    game.Tap("ConsentForm/BtnAccept");
    game.WaitForScene("Riddles");

    PlatformConsent::Instance().ShowPrivacyOptionsForm();
    tour.Shoot("privacy-options");
    game.PressBack();

    RateUsManger::Instance().ShowRateUs(0, /*isDebug=*/true);
    tour.Shoot("review");
}

void VisitNotices(Tour& tour)
{
    tour.Game.Start();
    Stage::Instance().ShowToast(LocalizationManager::Instance().GetString("tap_and_hold_delete"), /*isLong=*/false);
    tour.Shoot("toast");
    // Gives the short toast time to go before the loading bar is pictured.
    tour.Game.Wait(2);

    UIManager::Instance().CreateNewUIElement<PopupLoadingBar>(UiElementType::LoadingBar)->SetProgress(60);
    tour.Shoot("loading");
}

const Tour::Leg start("start", VisitStart);
const Tour::Leg notices("notices", VisitNotices);

} // namespace
