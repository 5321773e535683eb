#pragma once

#include "platform/engine/Callback.h"

#include <QRegularExpression>

/// Sends plain-text mail through the account in the settings.
class IMailClient
{
public:
    struct Message
    {
        QString From;
        QString To;
        QString Subject;
        QString Body;
    };

    /// Whether the text is one bare address, such as "ada@example.org", and nothing more.
    static bool IsAddress(const QString& text)
    {
        return QRegularExpression(R"(\A[\w.!#$%&'*+/=?^`{|}~-]+@[A-Za-z0-9][A-Za-z0-9.-]*\z)").match(text).hasMatch();
    }

    virtual ~IMailClient() = default;

    /// Does not block. `done` is called once, within a time limit, with whether the server took the mail.
    virtual void Send(const Message& message, Callback<bool> done) = 0;
};
