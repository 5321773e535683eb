/*
 * Passes texts and board pictures on to the system's share sheet and gallery. Both picture paths
 * first write a PNG into the app's own folder through WriteBoardPicture, and go on only if that
 * worked; otherwise they report the failure through the same function that takes the system's
 * answer.
 */
#include "services/sharing/ShareManager.h"

#include "data/files/AppPath.h"
#include "data/files/File.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/CamShot.h"
#include "platform/ports/IGallery.h"
#include "platform/ports/IShareSheet.h"

#include <optional>

namespace {

constexpr int PictureSide = 800;

/// Takes the board's picture and writes it to `path`. Nothing when there is no board, or the file cannot be written.
std::optional<QByteArray> WriteBoardPicture(const QString& path)
{
    CamShot* camera = CamShot::instance();
    const QByteArray png =
        camera ? camera->MakePngFromOurVirtualThingy(PictureSide, PictureSide, PictureSide, false) : QByteArray();
    // An empty picture is caught before the write, so it does not replace a file from an earlier
    // call.
    if (png.isEmpty() || !File::TryWriteAllBytes(path, png))
        return std::nullopt;
    return png;
}

} // namespace

void ShareManager::shareImageHandler(const IShareSheet::Outcome& outcome)
{
    DebugLogger::Log("Share result: " + outcome.Result + ", selected app: " + outcome.Target);
}

void ShareManager::Init()
{
    DebugLogger::Log("Initialized ShareManager complete");
}

void ShareManager::ShareText(const QString& handline, const QString& subject, const QString& text)
{
    Resolve<IShareSheet>().ShareText(handline, subject, text);
}

void ShareManager::ShareImageBoard()
{
    const IShareSheet::Picture picture{
        .File = AppPath::SavesOtherPath() + "screen.png",
        .Subject = "Redar Izezodere",
        .Text = "Play your best game!",
        .Url = AppPath::AppURL(),
    };
    // The sheet gets a path and not the bytes, so the file must be written before it opens.
    if (WriteBoardPicture(picture.File))
        Resolve<IShareSheet>().SharePicture(picture, {this, &ShareManager::shareImageHandler});
    else
        shareImageHandler({.Result = "NotShared"});
}

void ShareManager::SaveIntoGallery(const QString& image_id, const QString& description, Callback<bool> handler)
{
    // Holds a copy of the handler, as the gallery can answer after this function has returned.
    const auto finish = [handler](bool success) {
        handler(success);
        DebugLogger::Log(QString("SaveIntoGalleryCallbachHandler: ") + (success ? "True" : "False"));
    };

    const QString fileName = "tavrin_" + image_id + ".png";
    // The gallery gets the bytes from memory; the written file stays in the app's folder.
    if (const auto png = WriteBoardPicture(AppPath::SavesOtherPath() + fileName))
        Resolve<IGallery>().Save(*png, description, fileName, {this, finish});
    else
        finish(false);
}
