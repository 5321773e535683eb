#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

/// The folders and file names of the application. Every folder ends with its separator.
///
/// Each value belongs to the running application: until a setter gives one, it reads as the value that Initialize
/// sets, so that what runs before Initialize reads the same paths as what runs after it.
class AppPath : public IInitializable
{
public:
    static constexpr const char* LevelListFile = "list.save";
    static constexpr const char* UserDataFile = "UserData.dat";

    /// Sets every value, makes the save folders and counts the custom levels.
    void Initialize() override;

    static QString SavesPath();
    static void SetSavesPath(QString value);
    static QString SavesCustomPath();
    static void SetSavesCustomPath(QString value);
    static QString SavesAvatarPath();
    static void SetSavesAvatarPath(QString value);
    static QString StorageDataPath() { return SavesAvatarPath(); }
    /// Downloaded data files, and pictures for sharing.
    static QString SavesOtherPath();
    static void SetSavesOtherPath(QString value);
    static QString LevelsPath();
    static void SetLevelsPath(QString value);
    static QString ShippedDataPath();
    static void SetShippedDataPath(QString value);
    /// A shipped file as the player reads its name in a sentence: left to right, in a right-to-left language too.
    static QString ShownShippedFile(const QString& name);

    static QString LevelsFile();
    static void SetLevelsFile(QString value);
    static QString DailyFile();
    static void SetDailyFile(QString value);
    static QString NewLockitFile();
    static void SetNewLockitFile(QString value);
    /// "{0}" stands for the locale.
    static QString OneLangLockitFile();
    static void SetOneLangLockitFile(QString value);

    /// The base address of the data server; empty when there is none.
    static QString Host();
    static void SetHost(QString value);
    /// The address of the store page; empty when there is none.
    static QString AppURL();
    static void SetAppURL(QString value);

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

private:
    enum Property
    {
        SavesPathValue,
        SavesCustomPathValue,
        SavesAvatarPathValue,
        SavesOtherPathValue,
        LevelsPathValue,
        ShippedDataPathValue,
        LevelsFileValue,
        DailyFileValue,
        NewLockitFileValue,
        OneLangLockitFileValue,
        HostValue,
        AppURLValue,
        PropertyCount
    };

    /// The value set for `property`, or else the one that `initial` computes. Outside an application, such as in
    /// the developer programs, every value is its initial one.
    static QString Read(Property property, QString (*initial)());
    static void Write(Property property, QString value);

    std::array<std::optional<QString>, PropertyCount> _values;
};
