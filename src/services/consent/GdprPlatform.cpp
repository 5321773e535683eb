/*
 * Stores consent as a preference and runs the consent service's form as a chain of callbacks.
 * RequestToCheckShouldShowGDPR asks for fresh info, then LoadForm, ShowFormIfRequired and Complete
 * follow, and OnSuccess carries on only when the step before reported no error. _result keeps the
 * caller's callback until the chain answers it.
 */
#include "services/consent/GdprPlatform.h"

#include "framework/base/DebugLogger.h"
#include "framework/settings/PreferencesWrapper.h"
#include "platform/engine/Container.h"

bool BaseGdprPlatform::IsGDPRAccepted() const
{
    // Only a stored 1 counts; any other number reads as not accepted.
    return PreferencesWrapper::GetInt(_overrideGdprKey) == 1;
}

void BaseGdprPlatform::SetIsGDPRAccepted(bool accepted)
{
    PreferencesWrapper::SetInt(_overrideGdprKey, accepted ? 1 : 0);
}

void FormGdprPlatform::RequestToCheckShouldShowGDPR(Callback<bool> result)
{
    // There is one slot: a second request made before the first has ended replaces its callback.
    _result = std::move(result);
    Resolve<IConsentService>().UpdateInfo(/*isUnderAge=*/false, OnSuccess(&FormGdprPlatform::LoadForm));
}

void FormGdprPlatform::ResetConsent()
{
    Resolve<IConsentService>().Reset();
}

bool FormGdprPlatform::IsPrivacyOptionsRequired()
{
    return Resolve<IConsentService>().IsPrivacyOptionsRequired();
}

void FormGdprPlatform::ShowPrivacyOptionsForm(IConsentService::Done dismissed)
{
    if (IsPrivacyOptionsRequired())
        Resolve<IConsentService>().ShowPrivacyOptionsForm(std::move(dismissed));
}

void FormGdprPlatform::ShowConsentForm(IConsentService::Done dismissed)
{
    if (auto& service = Resolve<IConsentService>(); service.Status() == ConsentStatus::Required)
        service.ShowForm(std::move(dismissed));
}

IConsentService::Done FormGdprPlatform::OnSuccess(Step next)
{
    const auto goOn = [this, next](const QString& error) {
        if (error.isEmpty())
            (this->*next)();
        else
            DebugLogger::LogError("[GDPR] " + error);
    };
    return {this, goOn};
}

void FormGdprPlatform::LoadForm()
{
    // Without a form the caller is answered at once and the stored preference stays as it was.
    if (auto& service = Resolve<IConsentService>(); service.IsFormAvailable())
        service.LoadForm(OnSuccess(&FormGdprPlatform::ShowFormIfRequired));
    else
        _result(false);
}

void FormGdprPlatform::ShowFormIfRequired()
{
    if (auto& service = Resolve<IConsentService>(); service.Status() == ConsentStatus::Required)
        service.ShowForm(OnSuccess(&FormGdprPlatform::Complete));
    else
        Complete();
}

void FormGdprPlatform::Complete()
{
    // Writes in both directions, so a consent that no longer allows ads clears an earlier
    // acceptance.
    SetIsGDPRAccepted(Resolve<IConsentService>().CanRequestAds());
    _result(false);
}
