#pragma once

#include "platform/engine/Event.h"
#include "platform/ports/IConsentService.h"

/// The game's own consent window, as the controller sees it.
class IGdprPlatformView
{
public:
    virtual ~IGdprPlatformView() = default;

    Event<> OnGdprWindowAccept;
};

/// Keeps the player's acceptance in a preference, and knows whether the window should be shown.
class BaseGdprPlatform : public QObject
{
public:
    static constexpr auto DefaultKey = "gdpr_accepted";

    explicit BaseGdprPlatform(QString key = DefaultKey) : _overrideGdprKey(std::move(key)) {}

    bool IsGDPRAccepted() const;
    void SetIsGDPRAccepted(bool accepted);

    /// Answers true when the window should be shown.
    virtual void RequestToCheckShouldShowGDPR(Callback<bool> result) = 0;
    virtual void OnGdprClickedAccept() = 0;

private:
    QString _overrideGdprKey;
};

/// Goes by the preference alone.
class DefaultGdprPlatform : public BaseGdprPlatform
{
public:
    using BaseGdprPlatform::BaseGdprPlatform;

    void RequestToCheckShouldShowGDPR(Callback<bool> result) override { result(!IsGDPRAccepted()); }
    void OnGdprClickedAccept() override { SetIsGDPRAccepted(true); }
};

/// Leaves the asking to the consent service's form, so the window is never needed. An error leaves it unanswered.
class FormGdprPlatform : public BaseGdprPlatform
{
public:
    using BaseGdprPlatform::BaseGdprPlatform;

    void RequestToCheckShouldShowGDPR(Callback<bool> result) override;
    void OnGdprClickedAccept() override {}

    static void ResetConsent();
    static bool IsPrivacyOptionsRequired();
    // These two show nothing, and call nothing, unless their form is required.
    static void ShowPrivacyOptionsForm(IConsentService::Done dismissed);
    static void ShowConsentForm(IConsentService::Done dismissed = {});

private:
    using Step = void (FormGdprPlatform::*)();

    IConsentService::Done OnSuccess(Step next);
    void LoadForm();
    void ShowFormIfRequired();
    void Complete();

    Callback<bool> _result;
};
