/*
 * Serves a tip on an overlay card as a rewarded ad. Start permits loading, a load permits one
 * showing, and the showing runs a countdown that grants the reward and then closes the card.
 */
#include "platform/desktop/TipCardAds.h"

#include "platform/desktop/IDesktopContent.h"
#include "platform/desktop/OverlayScreen.h"
#include "platform/ports/IClock.h"

void TipCardAds::Start(const Options&, Callback<> started)
{
    _isStarted = true;
    // So that each run does not begin with the same tip.
    _nextTip = Resolve<IClock>().Now().time().minute();
    started();
}

void TipCardAds::LoadRewarded(const Request&, Callback<const QString&> failed)
{
    // Only a failure is reported; a successful load shows in CanShowRewarded.
    _isLoaded = _isStarted;
    if (!_isLoaded)
        failed("ads have not been started");
}

void TipCardAds::ShowRewarded(Showing showing)
{
    // The exchange uses up the load, so each further showing needs another LoadRewarded, even when
    // this card is closed early.
    if (!std::exchange(_isLoaded, false)) {
        showing.Failed("no ad is loaded");
        return;
    }

    const auto& content = Resolve<IDesktopContent>();
    const IDesktopContent::Tip tip = content.TipAt(_nextTip++);
    OverlayScreen* card = OverlayScreen::Show("AdCard", {{"mark", content.Text("ad_mark")},
                                                         {"kicker", content.Text("ad_tip_kicker")},
                                                         {"heading", tip.Title},
                                                         {"tip", tip.Text},
                                                         {"picture", tip.Picture},
                                                         {"warning", content.Text("ad_close_warning")}});
    card->Closed.Subscribe(showing.Closed);
    // Linear and as long as the countdown, so that both run out together.
    card->Animate(card->SceneObject(), "progress", 1.0, CardSeconds).Ease(QEasingCurve::Linear);
    // The card owns the routine: if the card is destroyed early, the countdown ends with it and
    // nothing is earned.
    card->StartRoutine(CountDown(card, showing.Earned));
}

Routine TipCardAds::CountDown(OverlayScreen* card, Callback<> earned)
{
    // With CardSeconds at 5 the text counts 5, 4, 3, 2, 1, and the reward follows the fifth wait.
    for (int left = CardSeconds; left > 0; --left) {
        card->SceneObject()->setProperty("countdown",
                                         Resolve<IDesktopContent>().Text("ad_reward_in", {QString::number(left)}));
        co_await Seconds(1);
    }
    earned();
    card->Close();
}
