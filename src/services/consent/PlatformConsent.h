#pragma once

#include "platform/engine/Component.h"
#include "platform/ports/IConsentService.h"

/// The consent step: it asks the consent service whether the player must be asked, and shows its form if so.
/// It runs at start-up and again at every resume. Whenever the player answers, ads and analytics are told.
class PlatformConsent : public Component
{
public:
    static PlatformConsent& Instance() { return Container::Current().Shared<PlatformConsent>(); }
    PlatformConsent();

    /// With `autoShow`, `onComplete` is called once: with true when no form was needed or ads may be requested after
    /// it.
    void Initialize(Callback<bool> onComplete, bool autoShow);
    void ShowConsentForm(Callback<bool> onSuccess);
    /// `onDismissed` gets the error's message, which is empty when the form was shown.
    void ShowPrivacyOptionsForm(Callback<const QString&> onDismissed = {});

    /// Sets the consent state of ads and analytics to the player's answer. No answer counts as a refusal: granting
    /// consent whatever the answer would request personalised ads and collect data that the player refused.
    void ApplyAnswer();

    bool CanRequestAds() const { return _service.CanRequestAds(); }
    ::ConsentStatus ConsentStatus() const { return _service.Status(); }
    bool IsLoadedConsent() const { return _consentForm; }
    bool IsConsentFormAvailable() const { return _service.IsFormAvailable(); }
    bool IsPrivacyOptionsRequired() const { return _service.IsPrivacyOptionsRequired(); }

    Event<> OnConsentShow;
    Event<> OnConsentClosed;

protected:
    void OnDestroy() override;

private:
    /// The device reports that it can reach the network.
    static bool IsConnected();
    void OnApplicationUnpause();
    void UpdateConsentInfo();
    void OnConsentInfoUpdated(const QString& error);
    Routine FormRoutine(Callback<bool> onComplete);
    void ShowLoadedForm(const Callback<bool>& onComplete);

    IConsentService& _service;
    RoutineHandle _formRoutine;
    bool _isInfoUpdated = false;
    /// The consent service holds a loaded form, which has not been shown yet.
    bool _consentForm = false;
    bool _isFormShowing = false;
};
