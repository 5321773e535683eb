#pragma once

#include "platform/ports/IReviewService.h"

#include <QUrl>

/// Asks whether the player would rate the game, and opens its store page on a yes. With no store page it never asks.
class StoreReviewPrompt : public QObject, public IReviewService
{
public:
    explicit StoreReviewPrompt(const QString& storePage) : _storePage(storePage) {}

    void RequestReviewFlow(Done done) override;
    void LaunchReviewFlow(Done done) override;

private:
    QUrl _storePage;
};
