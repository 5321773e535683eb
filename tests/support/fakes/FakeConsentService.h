/*
 * Answers consent questions from public fields that a test sets. Updating the info and loading the
 * form answer within the call unless they are silenced. A shown form stays open until the test
 * calls Answer, which stores the choice and then runs the callback kept by ShowForm.
 */
#pragma once

#include "platform/ports/IConsentService.h"

/// A consent service whose player agreed long ago. A test may change that, and make any answer wait or fail.
class FakeConsentService : public IConsentService
{
public:
    void UpdateInfo(bool /*isUnderAge*/, Done done) override
    {
        ++InfoRequests;
        // Kept even when the answer is given at once, so a test can answer a silent request later.
        AnswerInfo = done;
        if (!IsInfoSilent)
            done(InfoError);
    }
    ConsentStatus Status() const override { return CurrentStatus; }
    bool IsGranted() const override { return Granted; }
    bool CanRequestAds() const override { return Granted && AreAdsReady; }

    bool IsFormAvailable() const override { return true; }
    void LoadForm(Done done) override
    {
        if (!IsLoadSilent)
            done({});
    }
    void ShowForm(Done dismissed) override
    {
        ++FormsShown;
        _dismissed = dismissed;
    }

    bool IsPrivacyOptionsRequired() const override { return true; }
    void ShowPrivacyOptionsForm(Done dismissed) override { ShowForm(dismissed); }

    void Reset() override
    {
        CurrentStatus = ConsentStatus::Required;
        Granted = false;
    }

    /// Answers the open form as a player would.
    void Answer(bool granted)
    {
        CurrentStatus = ConsentStatus::Obtained;
        Granted = granted;
        // The callback is taken out before it runs, so if it opens another form, that form's own
        // callback stays kept.
        std::exchange(_dismissed, {})({});
    }

    ConsentStatus CurrentStatus = ConsentStatus::Obtained;
    bool Granted = true;
    bool AreAdsReady = true;
    bool IsInfoSilent = false;
    bool IsLoadSilent = false;
    QString InfoError;

    int InfoRequests = 0;
    int FormsShown = 0;
    Done AnswerInfo;

private:
    Done _dismissed;
};
