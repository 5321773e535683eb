#pragma once

#include "data/levels/LevelData.h"

#include <QDir>
#include <QUrl>

#include <chrono>
#include <iosfwd>
#include <optional>
#include <random>

/// The level-pack builder. Its steps work on a list of collected positions, a working list of levels and the pack being
/// built. A step that lacks its input throws BuilderError or FileError, and writes nothing.
class GenerateFEN
{
public:
    /// Collecting gives up after this many pages in a row that failed or added nothing.
    static constexpr int MaxFruitlessPages = 30;
    static constexpr int MaxDailySources = 2000;

    /// Every file lies in `folder`. Progress goes to `log`.
    GenerateFEN(const QString& folder, unsigned seed, std::ostream& log);

    /// Loads the page again and again, until LEVEL_COUNT positions are collected.
    void LoadFEN(const QUrl& page);
    /// Loads the page once, and answers whether it added a position.
    bool LoadHtml(const QUrl& page);
    /// Makes the working list from the collected positions.
    void GeneratedLevelContainer();

    /// Reads the pack being built from "Levels.bin".
    void LoadMasterLevels();
    /// Reads the working list from "Levels_master.level".
    void LoadSlaveLevels();
    /// Puts the levels of the working list that the pack lacks at its front.
    void Merge();
    /// Locks some of the working list's levels whose number is above `countPremium`.
    void SetPremium(int countPremium);
    /// The draw that decides whether a level is locked.
    bool SetRandomPreminum();

    /// Writes "Levels.bin": "Levels_old.bin" and the solved levels in `savesFolder` that it lacks.
    void FindNotSavedGame(const QString& savesFolder);
    /// Writes the working list as the numbered XML sources of the daily list, from `firstNumber` on.
    void SaveDailySources(int firstNumber);
    /// Writes "daily.bin" and "daily.level" from those sources. A gap among them is an error after the writing.
    void GenerateDailyLevels();

    /// Writes the working list to "Levels_new.bin".
    void SaveBIN();
    /// Writes the pack to "Levels_new.bin", and makes it the working list too.
    void SaveMergeBIN();
    /// Writes the working list to "Levels_new.level".
    void SaveTXT();
    /// Logs how much there is of everything, and the pack's numbers from indexMin to indexMax.
    void UpdateView();

    int LEVEL_COUNT = 50;
    int LEVEL_TYPE = 3; ///< Moves to mate.
    std::chrono::milliseconds PagePause{100};

    QStringList lines;
    QList<int> steps; ///< The moves to mate of each line.
    std::optional<LevelList> levels;
    std::optional<LevelList> levelsBuild;

    // Kept as the tool has always had them; no step reads them.
    int id = -1;
    bool isFirstLaunch = true;
    /// The pack's size, and its lowest and highest level number, as UpdateView found them.
    int index = 0;
    int indexMin = 0;
    int indexMax = 0;

private:
    bool TakePositions(const QString& html);
    void AddSolvedLevel(LevelList& pack, const QString& savePath);
    QString DailySourcePath(int number) const;

    LevelList& WorkingList();
    LevelList& Pack();
    void Log(const QString& line);

    QDir _folder;
    std::mt19937 _random;
    std::ostream& _log;
};
