/*
 * Loads the stored answer at the start, shows the consent form and stores what the player chooses.
 * The member _answer is what the queries read, and the file carries it to the next run.
 */
#include "platform/desktop/LocalConsentService.h"

#include "platform/desktop/IDesktopContent.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <QFile>

namespace {
constexpr auto AnswerMember = "granted";
}

LocalConsentService::LocalConsentService(const QString& dataFolder) : _path(dataFolder + "/consent.json")
{
    // A missing or unreadable file leaves the answer empty, which counts as not yet asked.
    if (const auto file = Json::Parse(Files::Read(_path).value_or(QByteArray())))
        _answer = Json::Member<bool>(*file, AnswerMember);
}

void LocalConsentService::Reset()
{
    _answer.reset();
    QFile::remove(_path);
}

Prompt& LocalConsentService::Ask(const Done& dismissed)
{
    const auto& content = Resolve<IDesktopContent>();
    const auto point = [&content](const char* icon, const char* key) {
        return QVariantMap{{"icon", icon}, {"text", content.Text(key)}};
    };
    const char* note = "consent_note";
    // A form opened again tells the player which answer now holds.
    if (_answer)
        note = *_answer ? "consent_now_granted" : "consent_now_refused";

    Prompt* form = Prompt::Show({
        {"objectName", "ConsentForm"},
        {"icon", "privacy"},
        {"heading", content.Text("consent_title")},
        {"message", content.Text("consent_message")},
        {"points", QVariantList{point("leaderboard", "consent_analytics"), point("video", "consent_ads")}},
        {"note", content.Text(note)},
        {"accept", content.Text("consent_accept")},
        {"decline", content.Text("consent_decline")},
    });
    form->Answered.Subscribe(this, &LocalConsentService::Remember);
    form->Closed.Subscribe(this, [dismissed] { dismissed({}); });
    // Returned so that the caller can still change the form, as ShowForm does to forbid dismissal.
    return *form;
}

void LocalConsentService::Remember(bool isGranted)
{
    _answer = isGranted;
    // Better to ask again at the next start than to find an answer that has been withdrawn.
    if (!Files::WriteAtomically(_path, Json::Dump({{AnswerMember, isGranted}})))
        QFile::remove(_path);
}
