/*
 * Puts text or a picture on the clipboard and tells the player with a toast, or writes a picture
 * to a file. The callbacks run before the method returns.
 */
#include "platform/desktop/DesktopSharing.h"

#include "platform/desktop/IDesktopContent.h"
#include "platform/engine/Stage.h"
#include "platform/ports/IDevice.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

void Announce(const QString& textKey)
{
    Stage::Instance().ShowToast(Resolve<IDesktopContent>().Text(textKey), /*isLong=*/true);
}

} // namespace

void DesktopSharing::ShareText(const QString& /*headline*/, const QString& /*subject*/, const QString& text)
{
    Resolve<IDevice>().CopyToClipboard(text);
    Announce("share_text_copied");
}

void DesktopSharing::SharePicture(const Picture& picture, Callback<const Outcome&> done)
{
    // A file that is missing or cannot be decoded gives a null image; the clipboard then keeps
    // what it had.
    const QImage image(picture.File);
    if (image.isNull()) {
        done({.Result = "NotShared"});
        return;
    }

    // Whatever it is pasted into takes the form that it can use.
    auto content = std::make_unique<QMimeData>();
    content->setImageData(image);
    // Trimming drops the joining space when the text or the address is empty.
    content->setText((picture.Text + ' ' + picture.Url).trimmed());
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(content.release());
    Announce("share_picture_copied");
    done({.Result = "Shared", .Target = "clipboard"});
}

void DesktopSharing::Save(const QByteArray& picture, const QString& album, const QString& fileName, Callback<bool> done)
{
    // Album "A" and file "b.png" end up as "A/b.png" under the pictures folder.
    done(Files::WriteAtomically(Resolve<AppFolders>().Pictures + '/' + album + '/' + fileName, picture));
}
