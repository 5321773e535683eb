/*
 * Chooses the locale, loads the texts and looks keys up in them. There are two tables: one of all
 * languages, and one of the current language, which GetString prefers once it is there. Both
 * arrive through callbacks that store the table and then raise LockitUpdated, so that labels read
 * the new texts. The locale has to be chosen before either is loaded, and is chosen again when the
 * remote configuration is complete.
 */
#include "services/localization/LocalizationManager.h"

#include "data/files/FileManager.h"
#include "data/files/Lockit.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/settings/PreferencesWrapper.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Viewport.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LockitLookup.h"

namespace {

// That this key exists is what marks a choice by the player. Without it the device's language is
// asked for.
constexpr const char* ChosenLocaleKey = "current_custom_lockit";

// Breaks inside the text stay: "\r\nOne\nTwo\n" gives "One\nTwo". Keys go through it as well as
// texts, so a stray break at the end of a key does not spoil the search.
QString WithoutOuterLineBreaks(QStringView text)
{
    while (text.startsWith('\r') || text.startsWith('\n'))
        text = text.sliced(1);
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    return text.toString();
}

/// The device's language if the game starts in it unasked, else US English.
QString LocaleOfDevice()
{
    const QString language = SystemToolsWrapper::GetLocale().left(LocalesHelper::LanguageCodeLength);
    // The list may come with escaped quotes, as in [\"ru\"], which would not parse until the
    // backslashes are gone.
    const auto listed = LenientJson::Parse(RemoteConfig::Instance().GetValueStr("_enable_default_lockit").remove('\\'));
    // A language that is too short must not reach the loop: every code starts with an empty text,
    // so the first entry would win.
    if (language.size() < LocalesHelper::LanguageCodeLength || !listed || !listed->is_array())
        return LocalesHelper::DefaultLocale;

    for (const nlohmann::json& entry : *listed) {
        // An entry that is not a string becomes an empty code, which cannot start with two letters
        // and is passed over.
        const QString code = entry.is_string() ? QString::fromStdString(entry) : QString();
        if (code.startsWith(language))
            return code;
    }
    return LocalesHelper::DefaultLocale;
}

} // namespace

QLocale::Language LocalizationManager::CurrentLanguage()
{
    return QLocale(SystemToolsWrapper::GetLocale()).language();
}

LocalizationManager::LocalizationManager() = default;
LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::Initialize()
{
    DebugLogger::Log("Initialized LocalizationManager");
    if (RemoteConfig::IsComplete())
        InitializeInternal();
    else
        FrameLoop::Instance().StartRoutine(this, WaitForInit());
}

void LocalizationManager::ReInitialize(LocalesHelper::Locales value)
{
    const auto languages = LocalesHelper::LocalesMap();
    const auto language = std::ranges::find(languages, value, &LocalesHelper::Language::Locale);
    // Every value of Locales needs a row in LocalesMap, since the next line reads the row that was
    // found.
    Q_ASSERT(language != languages.end());
    ReInitialize(language->Code);
}

void LocalizationManager::ReInitialize(const QString& code)
{
    // The old table has to go first, or GetString would go on answering in the previous language.
    // The code is stored before Initialize because ChooseLocale reads it back from the
    // preferences.
    m_oneLanguageLockit.reset();
    PreferencesWrapper::SetString(ChosenLocaleKey, code);
    Initialize();
}

QString LocalizationManager::GetString(const QString& key) const
{
    // Until the current language has its own table, the table of all serves it.
    if (!m_oneLanguageLockit)
        return GetStringForLocale(key, _currentLocale);
    return WithoutOuterLineBreaks(LookUp(*m_oneLanguageLockit, WithoutOuterLineBreaks(key), _currentLocale));
}

QString LocalizationManager::GetStringForLocale(const QString& key, const QString& locale) const
{
    const QString trimmedKey = WithoutOuterLineBreaks(key);
    // Before the first table has arrived the caller gets its key back, without outer line breaks.
    if (!m_newLockitInfo) {
        qWarning("No texts are loaded to look up %s in", qUtf8Printable(trimmedKey));
        return trimmedKey;
    }
    return WithoutOuterLineBreaks(LookUp(*m_newLockitInfo, trimmedKey, locale));
}

Routine LocalizationManager::WaitForInit()
{
    // The splash and the consent form need their texts before a slow server has answered.
    ChooseLocale();
    LoadAllLanguages();

    co_await Until([] { return RemoteConfig::IsComplete(); });
    InitializeInternal();
}

void LocalizationManager::InitializeInternal()
{
    // LocaleOfDevice depends on the remote configuration, so the answer may differ from the one
    // WaitForInit got earlier.
    ChooseLocale();
    LoadAllLanguages();
    LoadCurrentLanguage();
    DebugLogger::Log("Initialized LocalizationManager complete");
}

void LocalizationManager::ChooseLocale()
{
    const bool isChosen = PreferencesWrapper::Exists(ChosenLocaleKey);
    _currentLocale =
        LocalesHelper::GetLockitLocale(isChosen ? PreferencesWrapper::GetString(ChosenLocaleKey) : LocaleOfDevice());
    // Only the direction of the layout is skipped when there is no viewport yet. "ar" turns it
    // right to left.
    if (auto* viewport = TryResolve<Viewport>())
        viewport->SetRightToLeft(QLocale(_currentLocale).textDirection() == Qt::RightToLeft);
}

void LocalizationManager::LoadAllLanguages()
{
    const auto store = [this](const NewLockitInfo& table) {
        m_newLockitInfo = std::make_unique<NewLockitInfo>(table);
        LockitUpdated.Raise();
    };
    FileManager::Instance()->GetLocalization(m_newLockitInfo != nullptr, {this, store});
}

void LocalizationManager::LoadCurrentLanguage()
{
    // The locale is copied when the table is asked for. If "ru" is asked for and the player then
    // switches to "ar", the late "ru" table no longer matches and is dropped.
    const auto store = [this, locale = _currentLocale](const OneLanguageLockitInfo& table) {
        // A download may arrive after the player has switched again.
        if (locale != _currentLocale)
            return;
        m_oneLanguageLockit = std::make_unique<OneLanguageLockitInfo>(table);
        LockitUpdated.Raise();
    };
    FileManager::Instance()->GetOneLanguageLockit(m_oneLanguageLockit != nullptr, _currentLocale, {this, store});

    // Without a file of its own the language is served by the table of all, and the labels must still follow.
    if (!m_oneLanguageLockit && m_newLockitInfo)
        LockitUpdated.Raise();
}
