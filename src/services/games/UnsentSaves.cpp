/*
 * Keeps the names as one string list in the preferences, which every call reads afresh, so a note
 * made in an earlier run is found like a new one.
 */
#include "services/games/UnsentSaves.h"

#include "framework/settings/PreferencesWrapper.h"
#include "platform/storage/Preferences.h"

#include <QStringList>

namespace {
constexpr auto UnsentSavesKey = "cloud_unsent_saves";
}

void UnsentSaves::Add(const QString& fileName)
{
    // Each name is stored once, so the single removeOne in Remove clears it.
    if (Contains(fileName))
        return;
    PreferencesWrapper::SetStringList(UnsentSavesKey, PreferencesWrapper::GetStringList(UnsentSavesKey) << fileName);
    // At once, since the process may not live to save by itself.
    Preferences::Instance().Save();
}

void UnsentSaves::Remove(const QString& fileName)
{
    if (QStringList names = PreferencesWrapper::GetStringList(UnsentSavesKey); names.removeOne(fileName))
        PreferencesWrapper::SetStringList(UnsentSavesKey, names);
}

bool UnsentSaves::Contains(const QString& fileName)
{
    return PreferencesWrapper::GetStringList(UnsentSavesKey).contains(fileName);
}
