/*
 * Checks the consent step against a fake consent service, and two classes that keep the answer.
 * Results collects what the callback receives, so it shows both the answers and how often they
 * came. Service.Reset has to precede a test that needs the form, because the fake otherwise holds
 * an earlier answer. Pausing and resuming the game plays the user leaving and coming back.
 */
#include "framework/settings/PreferencesWrapper.h"
#include "services/ServicesRoom.h"
#include "services/ads/AdsManager.h"
#include "services/consent/GdprController.h"
#include "services/consent/PlatformConsent.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConsentStep : public ServicesRoom
{
protected:
    void Run()
    {
        StartServices();
        PlatformConsent::Instance().Initialize(Record(), true);
    }

    void LeaveAndComeBack()
    {
        Game.Pause();
        Game.Resume();
    }

    Callback<bool> Record()
    {
        return {&Owner, [this](bool result) { Results.push_back(result); }};
    }

    FakeConsentService& Service = Game.Consent;
    std::vector<bool> Results;
};

TEST_F(ConsentStep, AnEarlierAnswerIsNotAskedForAgain)
{
    Run();
    LeaveAndComeBack();

    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_EQ(Service.InfoRequests, 1);
    EXPECT_EQ(Service.FormsShown, 0);
}

TEST_F(ConsentStep, ComingBackToAnOpenFormShowsNoSecondOne)
{
    Service.Reset();
    Run();
    LeaveAndComeBack();
    // The three-second limit applies to loading, so an open form may wait much longer for its
    // answer.
    Game.Wait(20);
    EXPECT_THAT(Results, IsEmpty());

    Service.Answer(false);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_EQ(Service.FormsShown, 1);
}

TEST_F(ConsentStep, OfflineItEndsAtOnceAndTheNextResumeAsks)
{
    Service.Reset();
    Game.Network.IsOnline = false;
    Run();
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_EQ(Service.FormsShown, 0);

    Game.Network.IsOnline = true;
    LeaveAndComeBack();
    Service.Answer(true);
    EXPECT_TRUE(AdsManager::IsConceptAccept());
}

TEST_F(ConsentStep, AFormThatDoesNotLoadIsGivenUpAfterThreeSeconds)
{
    Service.Reset();
    Service.IsLoadSilent = true;
    Run();

    Game.Wait(2.9);
    EXPECT_THAT(Results, IsEmpty());
    Game.Wait(0.2);
    EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(ConsentStep, InformationThatComesLateStillSetsTheState)
{
    Service.IsInfoSilent = true;
    Run();
    Game.Wait(3.1);
    EXPECT_THAT(Results, ElementsAre(false));

    // The step has already answered false after three seconds. Late information still changes the
    // ads consent but must not call back a second time.
    Service.AnswerInfo({});
    EXPECT_TRUE(AdsManager::IsConceptAccept());
    EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(ConsentStep, TheStoredStageAnswersOnceAndKeepsTheWindowsAcceptance)
{
    StartServices();
    IGdprPlatformView window;
    // The first start has nothing stored and answers false, then the window's acceptance is stored
    // as 1. The second start finds it and answers true.
    for (int start = 0; start < 2; ++start) {
        GdprController controller(window, "gdpr_accepted");
        controller.OnGdprSuccessAccepted.Subscribe(Record());
        controller.Initialize();
        window.OnGdprWindowAccept.Raise();
    }

    EXPECT_THAT(Results, ElementsAre(false, true));
    EXPECT_EQ(PreferencesWrapper::GetInt("gdpr_accepted"), 1);
}

TEST_F(ConsentStep, TheFormPlatformStoresTheFormsAnswer)
{
    StartServices();
    FormGdprPlatform platform;
    for (const bool answer : {true, false}) {
        Service.Reset();
        platform.RequestToCheckShouldShowGDPR(Record());
        Service.Answer(answer);
        EXPECT_EQ(platform.IsGDPRAccepted(), answer);
    }
    // The callback gets false both times, even when the form is accepted; the answer itself is
    // read from IsGDPRAccepted.
    EXPECT_THAT(Results, ElementsAre(false, false));
}

} // namespace
