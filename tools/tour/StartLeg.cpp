#include "Tour.h"
#include "platform/desktop/LocalConsentService.h"
#include "services/consent/PlatformConsent.h"
#include "services/review/RateUsManger.h"

namespace {

void VisitStart(Tour& tour)
{
    GameHarness& game = tour.Game;
    game.Options.Settings.StorePage = "https://store.example/tavrin";
    game.BindPorts = [&game](Container& container) {
        container.Bind<LocalConsentService, IConsentService>(game.Options.Folders.Data);
    };
    game.Launch();
    tour.Shoot("splash", 0);
    tour.Shoot("consent");
    game.Tap("ConsentForm/BtnAccept");
    game.WaitForScene("Riddles");

    PlatformConsent::Instance().ShowPrivacyOptionsForm();
    tour.Shoot("privacy-options");
    game.PressBack();

    RateUsManger::Instance().ShowRateUs(0, /*isDebug=*/true);
    tour.Shoot("review");
}

const Tour::Leg start("start", VisitStart);

} // namespace
