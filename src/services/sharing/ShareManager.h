#pragma once

#include "framework/base/Singleton.h"

/// Shares texts and pictures of the board, and saves such pictures among the player's own.
class ShareManager : public Singleton<ShareManager>
{
public:
    void ShareText(const QString& handline, const QString& subject, const QString& text);
    void ShareImageBoard();
    /// Saves the board as "tavrin_<imageId>.png" in the album `description`.
    void SaveIntoGallery(const QString& imageId, const QString& description, Callback<bool> handler = {});

protected:
    void Init() override;
};
