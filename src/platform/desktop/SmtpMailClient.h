#pragma once

#include "platform/ports/IMailClient.h"
#include "platform/storage/Configuration.h"

#include <chrono>
#include <list>
#include <thread>

/// SMTP through libcurl, on a thread for each mail. Neither the password nor the mail is sent before TLS stands and the
/// server's certificate has been checked.
class SmtpMailClient : public QObject, public IMailClient
{
public:
    explicit SmtpMailClient(Configuration settings, std::chrono::milliseconds timeLimit = std::chrono::seconds(30))
        : _settings(std::move(settings)), _timeLimit(timeLimit)
    {}

    void Send(const Message& message, Callback<bool> done) override;

private:
    struct Delivery
    {
        Callback<bool> Done;
        std::jthread Thread;
    };

    /// Runs on a delivery's thread. Answers the reason of a failure, or an empty text.
    QString Deliver(const Message& message, QByteArray text, std::stop_token stop) const;

    const Configuration _settings;
    const std::chrono::milliseconds _timeLimit;
    // Last, so that the threads have ended before anything that they read is gone.
    std::list<Delivery> _deliveries;
};
