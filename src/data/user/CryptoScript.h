#pragma once

#include <QByteArray>

/// Keeps the user file from casual eyes. It is scrambling, not encryption.
namespace CryptoScript {

/// Each byte of `text`, exclusive-or the byte of `password` at the same place; the password repeats and is not empty.
/// The password's own length is the length of the repeat: a length given beside it could reach past its end.
QByteArray Algorithm(QByteArray text, QByteArrayView password);

/// Scrambles and unscrambles with the key of the settings file.
QByteArray Crypt(const QByteArray& text);

} // namespace CryptoScript
