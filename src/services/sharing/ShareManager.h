#pragma once

#include "framework/base/Singleton.h"
#include "platform/ports/IShareSheet.h"

/// Shares texts and pictures of the board, and saves such pictures among the player's own.
class ShareManager : public Singleton<ShareManager>
{
public:
    void ShareText(const QString& handline, const QString& subject, const QString& text);
    void ShareImageBoard();
    /// Saves the board as "tavrin_<image_id>.png" in the album `description`.
    void SaveIntoGallery(const QString& image_id, const QString& description, Callback<bool> handler = {});

protected:
    void Init() override;

private:
    /// Takes what became of a shared picture.
    static void shareImageHandler(const IShareSheet::Outcome& outcome);
};
