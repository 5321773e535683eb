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
    /// The values that a getter and a setter share.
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

    static constexpr const char* LevelListFile = "list.save";
    static constexpr const char* UserDataFile = "UserData.dat";

    /// Sets every value, makes the save folders and counts the custom levels.
    void Initialize() override;

    static QString SavesPath() { return Read(SavesPathValue); }
    static void SetSavesPath(QString value) { Write(SavesPathValue, std::move(value)); }
    static QString SavesCustomPath() { return Read(SavesCustomPathValue); }
    static void SetSavesCustomPath(QString value) { Write(SavesCustomPathValue, std::move(value)); }
    static QString SavesAvatarPath() { return Read(SavesAvatarPathValue); }
    static void SetSavesAvatarPath(QString value) { Write(SavesAvatarPathValue, std::move(value)); }
    static QString StorageDataPath() { return SavesAvatarPath(); }
    /// Downloaded data files, and pictures for sharing.
    static QString SavesOtherPath() { return Read(SavesOtherPathValue); }
    static void SetSavesOtherPath(QString value) { Write(SavesOtherPathValue, std::move(value)); }
    static QString LevelsPath() { return Read(LevelsPathValue); }
    static void SetLevelsPath(QString value) { Write(LevelsPathValue, std::move(value)); }
    static QString ShippedDataPath() { return Read(ShippedDataPathValue); }
    static void SetShippedDataPath(QString value) { Write(ShippedDataPathValue, std::move(value)); }
    /// A shipped file as the player reads its name in a sentence: left to right, in a right-to-left language too.
    static QString ShownShippedFile(const QString& name);

    static QString LevelsFile() { return Read(LevelsFileValue); }
    static void SetLevelsFile(QString value) { Write(LevelsFileValue, std::move(value)); }
    static QString DailyFile() { return Read(DailyFileValue); }
    static void SetDailyFile(QString value) { Write(DailyFileValue, std::move(value)); }
    static QString NewLockitFile() { return Read(NewLockitFileValue); }
    static void SetNewLockitFile(QString value) { Write(NewLockitFileValue, std::move(value)); }
    /// "{0}" stands for the locale.
    static QString OneLangLockitFile() { return Read(OneLangLockitFileValue); }
    static void SetOneLangLockitFile(QString value) { Write(OneLangLockitFileValue, std::move(value)); }

    /// The base address of the data server; empty when there is none.
    static QString Host() { return Read(HostValue); }
    static void SetHost(QString value) { Write(HostValue, std::move(value)); }
    /// The address of the store page; empty when there is none.
    static QString AppURL() { return Read(AppURLValue); }
    static void SetAppURL(QString value) { Write(AppURLValue, std::move(value)); }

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
    /// The value set for `property`, or else the one that Initialize would set. Outside an application, such as in
    /// the developer programs, every value is its initial one.
    static QString Read(Property property);
    static void Write(Property property, QString value);

    std::array<std::optional<QString>, PropertyCount> _values;
};
