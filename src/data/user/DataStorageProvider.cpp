#include "data/user/DataStorageProvider.h"

#include "data/files/FailedSaves.h"
#include "data/files/File.h"
#include "data/files/SaveJson.h"
#include "data/user/CryptoScript.h"
#include "framework/base/DebugLogger.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

namespace {

QString Unscramble(QByteArray bytes)
{
    // A writer that treats the scrambled bytes as text turns each one outside ASCII into the three bytes of U+FFFD.
    // Making those one again keeps the rest of the file in step with the key.
    bytes.replace("\xEF\xBF\xBD", "\xFF");
    return QString::fromLatin1(CryptoScript::Crypt(bytes));
}

} // namespace

void DataStorageProvider::Save()
{
    if (!IsComplete)
        return;
    const QByteArray bytes = CryptoScript::Crypt(SaveJson::Dump(GetState()).toUtf8());
    _isUnsaved = !FailedSaves::Instance().Write(FailedSaves::What::Wallet, StorageFilePath(), bytes);
}

void DataStorageProvider::OnApplicationPause(bool paused)
{
    // The game may never come back from this pause.
    if (paused && _isUnsaved)
        Save();
}

void DataStorageProvider::Initialize()
{
    try {
        Directory::CreateDirectory(QFileInfo(StorageFilePath()).path());
    } catch (const FileError& error) {
        // The state can still be played with; the save tells the player that it failed.
        qWarning("Cannot make the folder of %s", error.what());
    }
    RestoreState();
    IsComplete = true;
}

void DataStorageProvider::RestoreState()
{
    IsComplete = false;
    const QString path = StorageFilePath();
    // A file that is there is read even at the first launch: the settings that say so may have been lost while the
    // saves were kept, and writing the start values over it would empty the wallet.
    const bool isSound = File::Exists(path) && ReadFile(path);
    IsComplete = true;
    if (!isSound)
        Save();
    if (!File::Exists(path))
        DebugLogger::LogError("DataStorageProvider file doesn't exit = " + path);
}

bool DataStorageProvider::ReadFile(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = File::ReadAllBytes(path);
        if (RestoreState(SaveJson::Object(SaveJson::Parse(Unscramble(bytes)))))
            return true;
    } catch (const std::runtime_error& error) {
        qWarning("Cannot read %s: %s", qUtf8Printable(path), error.what());
        Files::KeepAside(path);
        return false;
    }

    // A copy, so that the values that could be read are never without a file.
    const QString aside = Files::AsidePath(path);
    qWarning("Cannot read all of %s; keeping it as %s", qUtf8Printable(path), qUtf8Printable(aside));
    return !File::TryWriteAllBytes(aside, bytes);
}
