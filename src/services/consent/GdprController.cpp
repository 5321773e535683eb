#include "services/consent/GdprController.h"

GdprController::GdprController(IGdprPlatformView& view, const QString& key)
    : _gdprWindowView(view), _platform(std::make_unique<DefaultGdprPlatform>(key))
{
    view.OnGdprWindowAccept.Subscribe(this, &GdprController::OnAcceptGdpr);
    _idfaHelper.OnIdfaRequested.Subscribe(this, [this] { OnIdfaRequested.Raise(); });
}

void GdprController::Initialize()
{
    _platform->RequestToCheckShouldShowGDPR({this, [this] { AfterInitializeCallbacks(); }});
}

void GdprController::OnAcceptGdpr()
{
    _gdprWindowView.OnGdprWindowAccept.Unsubscribe(this);
    _platform->OnGdprClickedAccept();
    AfterInitializeCallbacks();
}

void GdprController::AfterInitializeCallbacks()
{
    OnGdprSuccessAccepted.Raise(_platform->IsGDPRAccepted());
    OnGdprSuccessAccepted.Clear();
}
