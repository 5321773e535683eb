/*
 * Derives the consent queries from one optional answer: empty means the form is still required,
 * and nothing is granted until the player accepts. Both forms come from Ask and differ only in
 * whether they can be dismissed.
 */
#pragma once

#include "platform/desktop/Prompt.h"
#include "platform/ports/IConsentService.h"

#include <optional>

/// Asks every player once, in a form of the game's own look, and keeps the answer in "consent.json".
class LocalConsentService : public QObject, public IConsentService
{
public:
    explicit LocalConsentService(const QString& dataFolder);

    void UpdateInfo(bool /*isUnderAge*/, Done done) override { done({}); }
    ConsentStatus Status() const override { return _answer ? ConsentStatus::Obtained : ConsentStatus::Required; }
    bool IsGranted() const override { return _answer.value_or(false); }
    bool CanRequestAds() const override { return IsGranted(); }

    bool IsFormAvailable() const override { return true; }
    void LoadForm(Done done) override { done({}); }
    void ShowForm(Done dismissed) override { Ask(dismissed).CanBeDismissed = false; }

    bool IsPrivacyOptionsRequired() const override { return true; }
    void ShowPrivacyOptionsForm(Done dismissed) override { Ask(dismissed); }

    void Reset() override;

private:
    Prompt& Ask(const Done& dismissed);
    void Remember(bool isGranted);

    QString _path;
    // Three states: empty, refused and granted. A refusal also makes the status Obtained, so the
    // player is not asked again.
    std::optional<bool> _answer;
};
