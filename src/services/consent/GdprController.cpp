/*
 * Reads the stored consent after Initialize and again after an accept in the window, and raises
 * OnGdprSuccessAccepted with it. The platform object does the storing.
 */
#include "services/consent/GdprController.h"

GdprController::GdprController(const QString& key) : _platform(std::make_unique<DefaultGdprPlatform>(key)) {}

GdprController::GdprController(IGdprPlatformView& view, const QString& key) : GdprController(key)
{
    SubcribeInstatiateWindow(view);
    _idfaHelper.OnIdfaRequested.Subscribe(this, [this] { OnIdfaRequested.Raise(); });
}

void GdprController::SubcribeInstatiateWindow(IGdprPlatformView& view)
{
    _gdprWindowView = &view;
    view.OnGdprWindowAccept.Subscribe(this, &GdprController::OnAcceptGdpr);
}

void GdprController::Initialize()
{
    _platform->RequestToCheckShouldShowGDPR({this, [this] { AfterInitializeCallbacks(); }});
}

void GdprController::OnAcceptGdpr()
{
    _gdprWindowView->OnGdprWindowAccept.Unsubscribe(this);
    _platform->OnGdprClickedAccept();
    AfterInitializeCallbacks();
}

void GdprController::AfterInitializeCallbacks()
{
    OnGdprSuccessAccepted.Raise(_platform->IsGDPRAccepted());
    // Dropping the subscribers lets each of them hear the event once. The default platform answers
    // inside Initialize(), so subscribe before calling it.
    OnGdprSuccessAccepted.Clear();
}
