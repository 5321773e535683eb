/*
 * Sends problem reports to a small SMTP server inside the test, through the game's form or through
 * SmtpMailClient directly. MailServer sorts what it hears into lines before encryption, commands
 * after it and the mail itself, and the tests judge the client by these. The fixture points the
 * mail settings at the server's port and certificate before the game starts. The sockets are real,
 * so the waiting is done in real time.
 */
#include "framework/popups/UIManager.h"
#include "platform/desktop/SmtpMailClient.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"
#include "support/SelfSignedCertificate.h"

#include <QQuickWindow>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr auto Password = "s3cret word";

/// An SMTP server on the loopback address, with STARTTLS and a plain login.
class MailServer : public QTcpServer
{
public:
    // No port is named, so the system picks a free one, which the fixture reads back with
    // serverPort.
    MailServer() { listen(QHostAddress::LocalHost); }

    SelfSignedCertificate Certificate;
    bool OffersTls = true;
    // A silent server accepts the connection but sends no greeting, which leaves the client
    // waiting.
    bool IsSilent = false;

    /// Every line that came before TLS stood, and every command after it.
    QByteArrayList Clear;
    QByteArrayList Secure;
    // Grows over all the mails of a test and is not cleared between them. The closing dot is left
    // out and counts as a command.
    QByteArray Mail;

protected:
    // Overridden to make an encryptable socket in place of the plain one that QTcpServer would
    // create. The server is its parent and deletes it.
    void incomingConnection(qintptr descriptor) override
    {
        auto* client = new QSslSocket(this);
        client->setSocketDescriptor(descriptor);
        client->setSslConfiguration(Certificate.ServerConfiguration());
        connect(client, &QSslSocket::readyRead, this, [this, client] {
            // One arrival can bring several lines or part of one. The loop takes the whole lines
            // and leaves the rest in the buffer.
            while (client->canReadLine())
                Hear(*client, client->readLine());
        });
        if (!IsSilent)
            client->write("220 ready\r\n");
    }

private:
    void Hear(QSslSocket& client, const QByteArray& line)
    {
        // After DATA each line belongs to the mail, until a line with a lone dot is handled as a
        // command and ends it.
        if (_isInMail && line != ".\r\n") {
            Mail += line;
            return;
        }
        const QByteArray command = line.trimmed();
        (client.isEncrypted() ? Secure : Clear) += command;
        _isInMail = command == "DATA";
        client.write(ReplyTo(command) + "\r\n");
        if (command == "STARTTLS") {
            // The reply to STARTTLS has to leave unencrypted, so it is flushed before the
            // handshake begins.
            client.flush();
            client.startServerEncryption();
        }
    }

    QByteArray ReplyTo(const QByteArray& command) const
    {
        // A hyphen after the code announces another line, and a space marks the last. Hear adds
        // the final line break.
        if (command.startsWith("EHLO"))
            return OffersTls ? "250-here\r\n250-STARTTLS\r\n250 AUTH PLAIN" : "250-here\r\n250 AUTH PLAIN";
        // The login is a NUL, the account, a NUL and the password, in base64. The length 6 is
        // given because the literal contains NULs, at which it would otherwise be cut. Commands
        // not listed, such as MAIL FROM, get "250 ok".
        const std::map<QByteArray, QByteArray> replies{{"STARTTLS", "220 go on"},
                                                       {"AUTH PLAIN", "334 "},
                                                       {(QByteArray("\0game\0", 6) + Password).toBase64(), "235 good"},
                                                       {"DATA", "354 go on"},
                                                       {"QUIT", "221 bye"}};
        return replies.contains(command) ? replies.at(command) : "250 ok";
    }

    bool _isInMail = false;
};

class ProblemReport : public testing::Test
{
protected:
    ProblemReport()
    {
        Settings.MailServer = "127.0.0.1";
        Settings.MailPort = Server.serverPort();
        Settings.MailAccount = "game";
        Settings.MailPassword = Password;
        Settings.MailRecipient = "makers@example.org";
        Settings.MailCertificates = Server.Certificate.Path();
    }

    void OpenForm()
    {
        Game.Start();
        UIManager::Instance().CreateNewUIElement(UiElementType::PopupUserReport);
        Game.Wait(0.3);
    }

    // The tap gives the field the focus, and the keys add to what it already holds.
    void Type(const QString& field, const QByteArray& text)
    {
        Game.Tap(field);
        for (const char key : text)
            QTest::keyClick(Game.Get(field).window(), key);
    }

    void SendAndWait()
    {
        Game.Tap("BtnSend");
        // Sending ends in one of two ways: the form closes, or it stays and its button is enabled
        // again.
        Game.WaitInRealTime([this] { return !Game.IsShown("BtnSend") || Game.Get("BtnSend").isEnabled(); });
    }

    /// Sends without the form.
    bool Sends(const IMailClient::Message& message, std::chrono::milliseconds timeLimit = std::chrono::seconds(30))
    {
        // Replaces the running game with the bare engine, so the client can be tried repeatedly
        // within one test.
        Game.Stop();
        Game.StartEngine();
        SmtpMailClient client(Settings, timeLimit);
        std::optional<bool> result;
        client.Send(message, {&client, [&](bool isSent) { result = isSent; }});
        Game.WaitInRealTime([&] { return result.has_value(); });
        return *result;
    }

    MailServer Server;
    GameHarness Game;
    // Refers into Game and must therefore be declared after it.
    Configuration& Settings = Game.Options.Settings;
};

TEST_F(ProblemReport, ReachesTheServerOverTlsOnceTheAddressIsRight)
{
    OpenForm();
    Type("Email", "ada");
    Game.Tap("BtnSend");
    EXPECT_EQ(Game.Get("LblEmail").property("color").value<QColor>(), Qt::red);

    // Completes "ada" to a whole address, and the label turns white without another attempt to
    // send.
    Type("Email", "@example.org");
    EXPECT_EQ(Game.Get("LblEmail").property("color").value<QColor>(), Qt::white);
    Game.Tap("Subject_idea");
    Type("Description", "More pawns.");
    SendAndWait();

    EXPECT_FALSE(Game.IsShown("PopupUserReporting"));
    // Just the greeting and STARTTLS may pass in the clear.
    EXPECT_EQ(Server.Clear.size(), 2);
    EXPECT_TRUE(Server.Secure.contains("AUTH PLAIN"));
    EXPECT_TRUE(Server.Secure.contains("RCPT TO:<makers@example.org>"));
    EXPECT_THAT(Server.Mail.toStdString(), HasSubstr("\r\nSubject: Tavrin Idea [ada@example.org]\r\n"));
    // The cut starts at the blank line before the body. Decoding skips the line breaks, as they
    // are not base64 characters.
    EXPECT_EQ(QByteArray::fromBase64(Server.Mail.mid(Server.Mail.indexOf("\r\n\r\n"))),
              "From: ada@example.org\r\nMore pawns.");
}

TEST_F(ProblemReport, AnUntrustedServerHearsNoPasswordAndTheFormStaysOpen)
{
    // Without the server's certificate in the settings its self-signed one cannot be verified, so
    // the client must stop at the handshake, before any login.
    Settings.MailCertificates.clear();
    Settings.Development = true;
    const LogWatch log;
    OpenForm();
    Type("Email", "ada@example.org");
    SendAndWait();

    EXPECT_TRUE(Game.IsShown("PopupUserReporting"));
    EXPECT_EQ(Server.Clear.last(), "STARTTLS");
    EXPECT_TRUE(Server.Secure.isEmpty());
    EXPECT_FALSE(log.Contains(Password));
}

TEST_F(ProblemReport, AServerWithoutTlsOrWithoutAVoiceIsGivenUp)
{
    const IMailClient::Message message{.From = "a@example.org", .To = "b@example.org"};

    Server.OffersTls = false;
    EXPECT_FALSE(Sends(message));
    // This server offers AUTH PLAIN in the clear, and the client must not take it up.
    EXPECT_THAT(Server.Clear.join().toStdString(), Not(HasSubstr("AUTH")));

    Server.IsSilent = true;
    EXPECT_FALSE(Sends(message, std::chrono::milliseconds(100)));
}

TEST_F(ProblemReport, LineBreaksAddNoHeaders)
{
    // A trailing line break, a whole extra header and a bracket that closes the address early are
    // each refused before a single command is sent.
    for (const char* from : {"a@example.org\n", "a@example.org\r\nBcc: x@example.org", "a@b> SIZE=1"})
        EXPECT_FALSE(Sends({.From = from, .To = "b@example.org"}));
    EXPECT_TRUE(Server.Clear.isEmpty());

    // A subject with a line break is still sent, with the break turned into a space. The body
    // begins with a lone dot, which would end the mail early if it went out as it is.
    for (const char* subject : {"x\r\nBcc: x@example.org", "Идея\nBcc: x@example.org"})
        EXPECT_TRUE(Sends({.From = "a@example.org", .To = "b@example.org", .Subject = subject, .Body = ".\nBcc: x"}));
    EXPECT_THAT(Server.Mail.toStdString(), Not(HasSubstr("\nBcc")));
    // "Идея Bcc: x" takes 15 bytes in UTF-8. As 15 is a multiple of 3, its base64 has no padding
    // and is an exact beginning of the longer subject's.
    EXPECT_THAT(Server.Mail.toStdString(),
                HasSubstr("Subject: =?UTF-8?B?" + QByteArray("Идея Bcc: x").toBase64().toStdString()));
}

} // namespace
