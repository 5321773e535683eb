/*
 * Turns a text file of "name = value" lines into a Configuration. Load picks the file and hands it
 * to a Reader, which looks each name up in the Settings table; the type of the member found there
 * chooses the Assign overload that checks and stores the text. Settings that the file leaves out
 * keep the struct's defaults. The first bad line throws, so a half-read result never gets out.
 */
#include "platform/storage/Configuration.h"

#include "platform/storage/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <variant>

namespace {

// A larger file fails like an unreadable one, before a line is parsed.
constexpr qint64 MaxFileSize = qint64{1} << 20;
constexpr int MaxPort = 65535;
// Goes with the nine ids in the default of AchievementIds and the word "nine" in the complaint
// below; change them together.
constexpr int AchievementCount = 9;

enum class Form
{
    Any,
    WebAddress,
    MailAddress,
    Path,
    AchievementIds,
    Key
};

struct Setting
{
    const char* Name;
    std::variant<QString Configuration::*, int Configuration::*, bool Configuration::*> Member;
    Form TextForm = Form::Any;
};

// A name without a row here is refused as unknown. Rows without a form take any text.
constexpr Setting Settings[] = {
    {"data_server", &Configuration::DataServer, Form::WebAddress},
    {"remote_config", &Configuration::RemoteConfigAddress, Form::WebAddress},
    {"store_page", &Configuration::StorePage, Form::WebAddress},
    {"players_group", &Configuration::PlayersGroup, Form::WebAddress},
    {"puzzle_page", &Configuration::PuzzlePage, Form::WebAddress},
    {"support_mail", &Configuration::SupportMail, Form::MailAddress},
    {"mail_server", &Configuration::MailServer},
    {"mail_port", &Configuration::MailPort},
    {"mail_account", &Configuration::MailAccount},
    {"mail_password", &Configuration::MailPassword},
    {"mail_recipient", &Configuration::MailRecipient, Form::MailAddress},
    {"mail_certificates", &Configuration::MailCertificates, Form::Path},
    {"saved_games_folder", &Configuration::SavedGamesFolder, Form::Path},
    {"leaderboard_id", &Configuration::LeaderboardId},
    {"achievement_ids", &Configuration::AchievementIds, Form::AchievementIds},
    {"ad_unit", &Configuration::AdUnit},
    {"ad_keyword", &Configuration::AdKeyword},
    {"player_name", &Configuration::PlayerName},
    {"scrambling_key", &Configuration::ScramblingKey, Form::Key},
    {"development", &Configuration::Development},
    {"memory_overlay", &Configuration::MemoryOverlay},
};

bool IsWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool IsMailAddress(const QString& text)
{
    return QRegularExpression(R"(^[\w.+'-]+@[\w.-]+$)").match(text).hasMatch();
}

bool IsKey(const QString& text)
{
    return text.size() == Configuration::ScramblingKeyLength &&
           std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

/// Reads a settings file line by line, and knows which line to blame.
class Reader
{
public:
    explicit Reader(QString path) : _path(std::move(path)) {}

    Configuration Read()
    {
        const auto bytes = Files::Read(_path, MaxFileSize);
        if (!bytes)
            throw ConfigurationError("cannot read the settings file " + _path);
        for (const QString& line : QString::fromUtf8(*bytes).split('\n')) {
            ++_lineNumber;
            ReadLine(line.trimmed());
        }
        // Waits for the last line, since a repeated name overwrites the earlier value. An ending
        // "/data" becomes "/data/", while an empty address stays empty.
        if (!_result.DataServer.isEmpty() && !_result.DataServer.endsWith('/'))
            _result.DataServer += '/';
        return _result;
    }

private:
    void ReadLine(const QString& line)
    {
        if (line.isEmpty() || line.startsWith('#'))
            return;
        // The name stops at the first equals sign, so "ad_keyword = a=b" gives "a=b". Nothing
        // after the sign gives an empty text, and a "#" there belongs to the value.
        static const QRegularExpression assignment(R"(^(\w+)\s*=\s*(.*)$)");
        const QRegularExpressionMatch match = assignment.match(line);
        Require(match.hasMatch(), "expected \"name = value\"");

        _name = match.captured(1);
        const auto* setting =
            std::ranges::find_if(Settings, [this](const Setting& each) { return _name == each.Name; });
        Require(setting != std::end(Settings), "there is no setting called " + _name);
        std::visit([&](auto member) { Assign(_result.*member, match.captured(2), setting->TextForm); },
                   setting->Member);
    }

    void Assign(bool& flag, const QString& text, Form) const
    {
        Require(text == "true" || text == "false", _name + " must be true or false");
        flag = text == "true";
    }

    void Assign(int& port, const QString& text, Form) const
    {
        // toInt gives 0 for text that is no number or overflows, so the range check catches that
        // as well.
        port = text.toInt();
        Require(port > 0 && port <= MaxPort, _name + " must be a port number");
    }

    void Assign(QString& value, const QString& text, Form form) const
    {
        // This form and the next are checked before the return for empty text, so neither can be
        // left blank: an empty list splits into one name, not nine.
        if (form == Form::Key)
            Require(IsKey(text),
                    _name + QString(" must be %1 ASCII characters").arg(Configuration::ScramblingKeyLength));
        if (form == Form::AchievementIds)
            Require(text.split(',').size() == AchievementCount, _name + " must be nine names between commas");
        value = text;
        // An empty path must stay empty; AbsolutePath would turn it into the settings file's
        // folder.
        if (text.isEmpty())
            return;
        if (form == Form::WebAddress)
            Require(IsWebAddress(text), _name + " must be an http or https address");
        if (form == Form::MailAddress)
            Require(IsMailAddress(text), _name + " must be an e-mail address");
        if (form == Form::Path)
            value = AbsolutePath(text);
    }

    QString AbsolutePath(const QString& text) const
    {
        // With the settings file in /etc/tavrin, "certs/ca.pem" becomes
        // "/etc/tavrin/certs/ca.pem". For "~/ca.pem", mid(1) keeps the slash, and the path is
        // already absolute.
        const QString path = text.startsWith("~/") ? QDir::homePath() + text.mid(1) : text;
        return QDir::cleanPath(QFileInfo(_path).absoluteDir().absoluteFilePath(path));
    }

    void Require(bool condition, const QString& complaint) const
    {
        if (!condition)
            throw ConfigurationError(QString("%1, line %2: %3").arg(_path, QString::number(_lineNumber), complaint));
    }

    QString _path;
    int _lineNumber = 0;
    QString _name;
    Configuration _result;
};

} // namespace

Configuration Configuration::Load(const QString& path)
{
    // Only a path that was asked for must exist: locate gives an empty text when it finds nothing,
    // and the defaults apply.
    const QString file =
        path.isEmpty() ? QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "tavrin/tavrin.conf") : path;
    return file.isEmpty() ? Configuration() : Reader(file).Read();
}

bool Configuration::HasRemoteAddress() const
{
    return !DataServer.isEmpty() || !RemoteConfigAddress.isEmpty() || !MailServer.isEmpty();
}
