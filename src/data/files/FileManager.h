#pragma once

#include "framework/base/Singleton.h"

struct NewLockitInfo;
struct OneLanguageLockitInfo;

/// Finds the data files: the copy downloaded earlier, else the shipped one, and then a newer one from the data server.
/// A handler gets the local copy at once, if there is one, and runs again when a newer copy has come and been checked.
class FileManager : public Singleton<FileManager>
{
public:
    /// T is LevelList for the level pack and QStringList for the daily list. `force` skips the local copy.
    template <typename T>
    void GetLevelsInfo(const QString& filename, bool force, Callback<const T&> handler);

    /// `force` skips the local copy.
    void GetOneLanguageLockit(bool force, const QString& locale, Callback<const OneLanguageLockitInfo&> handler);

    /// The table of all languages is never downloaded, so with `force` nothing happens.
    void GetLocalization(bool force, const Callback<const NewLockitInfo&>& handler);
};
