/*
 * XORs bytes with a repeating key, so a second pass with the same key restores the text.
 */
#include "data/user/CryptoScript.h"

#include "platform/engine/Container.h"
#include "platform/storage/Configuration.h"

QByteArray CryptoScript::Algorithm(QByteArray text, QByteArrayView password)
{
    Q_ASSERT(!password.isEmpty());
    // With a three-byte password, text[4] meets password[1].
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] ^= password[i % password.size()];
    return text;
}

QByteArray CryptoScript::Crypt(const QByteArray& text)
{
    return Algorithm(text, Resolve<Configuration>().ScramblingKey.toLatin1());
}
