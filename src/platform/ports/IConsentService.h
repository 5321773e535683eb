#pragma once

#include "platform/engine/Callback.h"

enum class ConsentStatus
{
    Unknown,
    NotRequired,
    Required,
    /// The player has answered, whether with yes or with no.
    Obtained
};

/// Asks the player's consent to ads and analytics, and remembers the answer.
class IConsentService
{
public:
    /// Gets the error's message, which is empty on success.
    using Done = Callback<const QString&>;

    virtual ~IConsentService() = default;

    virtual void UpdateInfo(bool isUnderAge, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    /// The player has agreed, or need not be asked.
    virtual bool IsGranted() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    virtual void ShowForm(Done dismissed) = 0;

    virtual bool IsPrivacyOptionsRequired() const = 0;
    /// Lets the player change an earlier answer.
    virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;

    /// Forgets the answer.
    virtual void Reset() = 0;
};
