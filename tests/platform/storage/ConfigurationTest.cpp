/*
 * Loads settings from small files written for each test and checks the values, the defaults and
 * the complaints. The fixture's Load writes the text to a fixed name in a temporary folder, so
 * relative paths and error messages can be checked against that name.
 */
#include "platform/storage/Configuration.h"

#include "platform/storage/Files.h"
#include "support/SourcePath.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

class SettingsFile : public testing::Test
{
protected:
    Configuration Load(const QByteArray& text)
    {
        EXPECT_TRUE(Files::WriteAtomically(Folder.filePath("tavrin.conf"), text));
        return Configuration::Load(Folder.filePath("tavrin.conf"));
    }

    QTemporaryDir Folder;
};

TEST_F(SettingsFile, TheExampleHoldsTheDefaults)
{
    // The whole configuration is compared, so a default that is changed only in the code or only
    // in the example fails here.
    EXPECT_TRUE(Configuration::Load(SourcePath("packaging/tavrin.conf")) == Configuration());
}

TEST_F(SettingsFile, ValuesAreTakenWholeAndPathsStartAtTheFile)
{
    // Spaces and \r around a value go, but a second = and a # inside it belong to the password.
    // The server gains a closing slash, sub/../games is cleaned to games beside the file, and the
    // last line needs no line break.
    const Configuration settings =
        Load("# note\r\n data_server=https://example.org/chess \r\n"
             "mail_password = a=b # c\nsaved_games_folder = sub/../games\ndevelopment = true");

    EXPECT_EQ(settings.DataServer, "https://example.org/chess/");
    EXPECT_EQ(settings.MailPassword, "a=b # c");
    EXPECT_EQ(settings.SavedGamesFolder, Folder.filePath("games"));
    EXPECT_TRUE(settings.Development);
    EXPECT_TRUE(settings.HasRemoteAddress());
}

TEST_F(SettingsFile, AFaultNamesItsLineAndNeverItsValue)
{
    // The port 65536 is one above the largest, 65535. Where a case has a value to give away, it
    // contains SECRET, which the message must not repeat.
    for (const char* line : {"mail_password SECRET", "mail_pasword = SECRET", "development = SECRET",
                             "mail_port = 65536", "store_page = file:///SECRET", "support_mail = a@b?bcc=SECRET",
                             "scrambling_key = SECRET", "scrambling_key ="}) {
        EXPECT_THAT([&] { Load(QByteArray("\n# note\n") + line); },
                    ThrowsMessage<ConfigurationError>(
                        AllOf(HasSubstr("tavrin.conf, line 3: "), Not(HasSubstr("SECRET")), Not(HasSubstr("\n")))))
            << line;
    }
    EXPECT_THROW(Configuration::Load(Folder.filePath("missing")), ConfigurationError);
}

} // namespace
