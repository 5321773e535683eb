#pragma once

#include "platform/ports/IGallery.h"
#include "platform/ports/IShareSheet.h"

/// Shares through the clipboard, with a toast that says so. An album is a folder among the user's pictures.
class DesktopSharing : public IShareSheet, public IGallery
{
public:
    void ShareText(const QString& headline, const QString& subject, const QString& text) override;
    void SharePicture(const Picture& picture, Callback<const Outcome&> done) override;
    void Save(const QByteArray& picture, const QString& album, const QString& fileName, Callback<bool> done) override;
};
