/*
 * Gets the player's consent through the service's form and passes the outcome to the ads.
 * UpdateConsentInfo starts the callbacks that set _isInfoUpdated and _consentForm; FormRoutine
 * waits for these flags, each for a limited time, and shows the form if one is required.
 * ApplyAnswer runs after a form is dismissed and when fresh info requires none. Returning from a
 * pause starts the process again unless it is still under way.
 */
#include "services/consent/PlatformConsent.h"

#include "framework/base/ApplicationPauseExecute.h"
#include "framework/base/DebugLogger.h"
#include "framework/base/RoutineManager.h"
#include "framework/device/InternetReachabilityController.h"
#include "platform/engine/UntilOrTimeout.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr double InfoWaitSeconds = 3;
// Follows the info wait, so the routine may take about 6 seconds before it shows a form or gives
// up.
constexpr double FormWaitSeconds = 3;

/// Logs the error if there is one.
bool Succeeded(const QString& error)
{
    if (!error.isEmpty())
        DebugLogger::LogError("[GDPR] " + error);
    return error.isEmpty();
}

} // namespace

PlatformConsent::PlatformConsent() : _service(Resolve<IConsentService>())
{
    ApplicationPauseExecute::Instance().OnApplicationUnpauseEvent.Subscribe(this,
                                                                            &PlatformConsent::OnApplicationUnpause);
}

void PlatformConsent::OnDestroy()
{
    // The form's routine runs on the shared runner, which outlives this object; it touches it.
    RoutineManager::StopRoutineStatic(_formRoutine);
}

void PlatformConsent::Initialize(Callback<bool> onComplete, bool autoShow)
{
    UpdateConsentInfo();
    if (autoShow)
        ShowConsentForm(std::move(onComplete));
}

void PlatformConsent::OnApplicationUnpause()
{
    // Coming back to a form that is still open must not put a second one over it.
    if (!_formRoutine.IsRunning() && !_isFormShowing)
        Initialize({}, true);
}

void PlatformConsent::UpdateConsentInfo()
{
    const ::ConsentStatus status = _service.Status();
    if (_isInfoUpdated && (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained))
        return;
    // Cleared so that FormRoutine waits for the new answer instead of taking the previous one.
    _isInfoUpdated = false;
    _service.UpdateInfo(/*isUnderAge=*/false, {this, &PlatformConsent::OnConsentInfoUpdated});
}

void PlatformConsent::OnConsentInfoUpdated(const QString& error)
{
    // Set on an error too: it means that an answer came, and spares FormRoutine the rest of its
    // wait.
    _isInfoUpdated = true;
    if (!Succeeded(error))
        return;

    if (_service.Status() != ConsentStatus::Required)
        ApplyAnswer();
    else if (_service.IsFormAvailable())
        _service.LoadForm({this, [this](const QString& loadError) { _consentForm = Succeeded(loadError); }});
}

bool PlatformConsent::IsConnected()
{
    return InternetReachabilityController::IsAvalible();
}

void PlatformConsent::ShowConsentForm(Callback<bool> onSuccess)
{
    if (IsConnected())
        _formRoutine = RoutineManager::StartRoutineStatic(FormRoutine(std::move(onSuccess)));
    else
        onSuccess(false);
}

Routine PlatformConsent::FormRoutine(Callback<bool> onComplete)
{
    co_await UntilOrTimeout(InfoWaitSeconds, [this] { return _isInfoUpdated; });
    if (!_isInfoUpdated || _service.Status() != ConsentStatus::Required) {
        // False when no answer came within 3 seconds, true when one came and no form is required.
        onComplete(_isInfoUpdated);
        co_return;
    }

    // Ends early when the service has no form. A failed load leaves _consentForm false, so the
    // wait can then run its full 3 seconds.
    co_await UntilOrTimeout(FormWaitSeconds, [this] { return _consentForm || !_service.IsFormAvailable(); });
    if (_consentForm)
        ShowLoadedForm(onComplete);
    else
        onComplete(false);
}

void PlatformConsent::ShowLoadedForm(const Callback<bool>& onComplete)
{
    // The callback is copied, because the dismissal may come after FormRoutine, which owns the
    // original, has ended. The ads get the new state before the caller hears of it.
    const auto onDismissed = [this, onComplete](const QString& error) {
        _isFormShowing = false;
        OnConsentClosed.Raise();
        ApplyAnswer();
        onComplete(Succeeded(error) && CanRequestAds());
    };
    // A loaded form counts for one showing; the next one needs a new load.
    _consentForm = false;
    _isFormShowing = true;
    OnConsentShow.Raise();
    _service.ShowForm({this, onDismissed});
}

void PlatformConsent::ShowPrivacyOptionsForm(Callback<const QString&> onDismissed)
{
    const auto finish = [this, onDismissed](const QString& error) {
        _isFormShowing = false;
        ApplyAnswer();
        onDismissed(error);
    };
    // The same flag as for the consent form, so OnApplicationUnpause holds back here too.
    _isFormShowing = true;
    _service.ShowPrivacyOptionsForm({this, finish});
}

void PlatformConsent::ApplyAnswer()
{
    AdsManager::SetConsentState(_service.IsGranted());
}
