/*
 * Checks at which counts of solved levels the rating prompt comes, what keeps it away and what its
 * buttons do. The fixture starts the services with a fake SDK, whose remote values and recorded
 * events the tests use.
 */
#include "services/ServicesRoom.h"
#include "services/review/RateUsManger.h"

using testing::ElementsAre;

namespace {

constexpr auto StorePage = "https://store.example/tavrin";

class Review : public ServicesRoom
{
protected:
    void Start(const QString& storePage = StorePage)
    {
        Game.Options.Settings.StorePage = storePage;
        UseFakeSdk();
        StartServices();
        Game.Step(5);
    }

    /// The counts of solved levels at which the prompt comes.
    std::vector<int> CountsThatAsk()
    {
        std::vector<int> counts;
        for (int solved = 0; solved <= 30; ++solved) {
            RateUsManger::Instance().ShowRateUs(solved, false);
            if (Game.IsShown("ReviewPrompt")) {
                counts.push_back(solved);
                // Closes the prompt, or it would still be on the screen and be counted for the
                // next number too.
                Game.PressBack();
            }
        }
        return counts;
    }
};

TEST_F(Review, ThePromptComesAtTheListedCounts)
{
    Start();

    EXPECT_THAT(CountsThatAsk(), ElementsAre(5, 15, 25));
    EXPECT_EQ(Sdk.EventNames().count("show_rate_us"), 3);
}

TEST_F(Review, AnUnreadableListOrNoStorePageNeverAsks)
{
    Start("");
    EXPECT_THAT(CountsThatAsk(), ElementsAre());
    Game.Stop();

    // A word stands where a number belongs. The store page is back for this run, so the list alone
    // keeps the prompt away.
    Sdk.RemoteValues["_delay_show_rateus"] = "{level:'five'}";
    Start();
    EXPECT_THAT(CountsThatAsk(), ElementsAre());
}

TEST_F(Review, OnlyAYesOpensTheStorePage)
{
    Start();
    for (const char* button : {"ReviewPrompt/BtnDecline", "ReviewPrompt/BtnAccept"}) {
        // The debug flag brings the prompt at 1, which is not among the listed counts, and no
        // event is recorded for it.
        RateUsManger::Instance().ShowRateUs(1, /*isDebug=*/true);
        Game.Tap(button);
        EXPECT_FALSE(Game.IsShown("ReviewPrompt"));
    }

    EXPECT_THAT(Game.Device.OpenedUrls, ElementsAre(QUrl(StorePage)));
    EXPECT_FALSE(Sdk.EventNames().contains("show_rate_us"));
}

} // namespace
