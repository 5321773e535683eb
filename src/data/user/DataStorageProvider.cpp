#include "data/user/DataStorageProvider.h"

#include "data/files/FailedSaves.h"
#include "data/files/File.h"
#include "data/files/SaveJson.h"
#include "data/user/CryptoScript.h"
#include "platform/storage/Files.h"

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

void DataStorageProvider::Load()
{
    IsComplete = false;
    const QString path = StorageFilePath();
    const bool isSound = File::Exists(path) && ReadFile(path);
    IsComplete = true;
    if (!isSound)
        Save();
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
