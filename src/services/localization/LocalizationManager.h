#pragma once

#include "framework/base/ITextSource.h"
#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"
#include "services/localization/LocalesHelper.h"
#include "services/localization/Placeholders.h"

#include <QLocale>

struct NewLockitInfo;
struct OneLanguageLockitInfo;

/// Turns keys into the texts of the current language: the player's choice, else the device's language where the remote
/// configuration lists it, else US English.
class LocalizationManager : public QObject,
                            public IInitializable,
                            public ITextSource,
                            public SingleInstance<LocalizationManager>
{
public:
    /// A supported code, such as "en-US" or "ru".
    static QString CurrentLocale() { return Instance()._currentLocale; }
    /// The device's language, whichever the player has chosen.
    static QLocale::Language CurrentLanguage();
    /// The language of the texts that every other one falls back to.
    static constexpr QLocale::Language DefaultLanguage = QLocale::English;

    LocalizationManager();
    ~LocalizationManager() override;

    void Initialize() override;
    /// Switches to the first region of this language, and remembers it.
    void ReInitialize(LocalesHelper::Locales value);
    static std::span<const LocalesHelper::Language> GetLockitSupport() { return LocalesHelper::LocalesMap(); }
    static std::span<const LocalesHelper::LanguageName> GetLockitName() { return LocalesHelper::LocalesNameMap(); }
    /// Switches to this locale code, and remembers it.
    void ReInitialize(const QString& code);

    /// The key itself when there is no text for it.
    QString GetString(const QString& key) const override;
    QString GetStringForLocale(const QString& key, const QString& locale) const;

    /// The key's text with texts or numbers in place of "{0}", "{1}" and so on.
    template <class... Values>
    QString Format(const QString& key, const Values&... values) const
    {
        return FormatText(GetString(key), values...);
    }

private:
    Routine WaitForInit();
    void InitializeInternal();
    void ChooseLocale();
    void LoadAllLanguages();
    void LoadCurrentLanguage();

    QString _currentLocale;
    std::unique_ptr<OneLanguageLockitInfo> m_oneLanguageLockit;
    std::unique_ptr<NewLockitInfo> m_newLockitInfo;
};
