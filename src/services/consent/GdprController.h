#pragma once

#include "services/consent/GdprPlatform.h"
#include "services/consent/IdfaHelper.h"

/// The first stage of consent: it reports whether an acceptance is stored, and stores the one given in the window.
/// It never holds up the start; the asking is PlatformConsent's.
class GdprController : public QObject
{
public:
    static constexpr bool IsIdfaNeed = IdfaHelper::IDFANeed;

    explicit GdprController(const QString& key);
    GdprController(IGdprPlatformView& view, const QString& key);

    /// The view must outlive the controller.
    void SubcribeInstatiateWindow(IGdprPlatformView& view);
    void Initialize();

    /// Raised once, with whether an acceptance is stored.
    Event<bool> OnGdprSuccessAccepted;
    Event<> OnGdprShouldShow;
    Event<> OnIdfaRequested;

private:
    void OnAcceptGdpr();
    void AfterInitializeCallbacks();

    IGdprPlatformView* _gdprWindowView = nullptr;
    std::unique_ptr<BaseGdprPlatform> _platform;
    IdfaHelper _idfaHelper;
};
