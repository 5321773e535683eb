#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The folders and file names of the application. Every folder ends with its separator.
class AppPath : public IInitializable
{
public:
    static constexpr const char* LevelsFile = "Levels.bin";
    static constexpr const char* DailyFile = "daily.bin";
    static constexpr const char* NewLockitFile = "localization.bin";
    static constexpr const char* OneLangLockitFile = "localization_{0}.bin";
    static constexpr const char* LevelListFile = "list.save";
    static constexpr const char* UserDataFile = "UserData.dat";

    /// Makes the save folders and counts the custom levels.
    void Initialize() override;

    static QString SavesPath();
    static QString SavesCustomPath();
    static QString SavesAvatarPath();
    static QString StorageDataPath() { return SavesAvatarPath(); }
    /// Downloaded data files, and pictures for sharing.
    static QString SavesOtherPath();
    static QString ShippedDataPath();
    /// A shipped file as the player reads its name in a sentence: left to right, in a right-to-left language too.
    static QString ShownShippedFile(const char* name);
    static QString LevelsPath();

    /// The base address of the data server; empty when there is none.
    static QString Host();
    /// The address of the store page; empty when there is none.
    static QString AppURL();

    /// The name of a language's table, as in "localization_pt_BR.bin" for "pt-BR".
    static QString LockitFileOf(QString locale);
    /// The name of a level's save file: "7.save", or "7_custom.save".
    static QString SaveFileOf(int levelNumber, bool isCustom);
    /// The folder of that file.
    static QString SaveFolderOf(bool isCustom);

    /// Counts the custom saves into ConstantGame::LevelCustomCount.
    static void LoadLevels();

    /// Reads a file, shipped or not, or an address, and hands over its bytes in a later frame: nothing when it cannot
    /// be read. Run it on a component, which it ends with.
    static Routine GetLevelString(QString path, Callback<const std::optional<QByteArray>&> handler);
    /// Deletes the files of the cache folder. A failure is logged.
    static void ClearCache();
};
