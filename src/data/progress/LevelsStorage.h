#pragma once

#include "data/progress/LevelListItem.h"
#include "data/progress/LevelProgress.h"
#include "framework/widgets/IOpenLevels.h"
#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

#include <set>

/// The player's progress on every level, one save file each. A save that fails is told to the player; the game goes on
/// with what it has in memory, and writes it at the next save that the disk takes, or at the next pause.
class LevelsStorage : public QObject, public IOpenLevels
{
public:
    LevelsStorage();
    /// Empty until Initialize.
    static LevelsStorage& Instance() { return Container::Current().Shared<LevelsStorage>(); }

    /// Call it once the catalogue has loaded.
    void Initialize();
    /// Reads every save file anew. One that cannot be read is kept aside and counts as missing.
    void Load();

    /// A level's own progress, be it built in or custom. Null for a daily puzzle and for a custom level never saved.
    LevelProgressPtr ProgressOf(const LevelData& levelData) const;
    /// Of a built-in level; null for a number outside the pack.
    LevelProgressPtr FindProgress(int levelNumber) const;
    LevelProgressPtr FindCustomProgress(int levelNumber) const;
    /// Whether the level has a save file, solved or not.
    bool IsLevelWasCompleted(int levelNumber, bool isCustom = false) const;
    /// A number that no custom level has.
    int NextCustomLevelNumber() const;

    /// Saves a built-in or custom level, with the match's rules object as `chessState`. `levelProgress` becomes the
    /// stored progress; a built-in level keeps its best score. A daily puzzle is not saved. A failed write is told by
    /// `FailedSaves` and made up at a later save. The answer, which nobody reads, is false for a built-in level.
    bool UpdateLevelProgress(const LevelData& levelData, LevelProgressPtr levelProgress, const QString& chessState);
    /// Answers, for nobody, whether there are fewer custom levels in progress than the level's number.
    bool UpdateCustomLevelProgress(const LevelData& levelData, LevelProgressPtr levelProgress,
                                   const QString& chessState);
    /// Saves a free or custom game in progress as UpdateLevelProgress does, but writes its file on a worker thread, and
    /// does not send it to the cloud.
    void UpdateLevelProgressSoon(const LevelData& levelData, LevelProgressPtr levelProgress, const QString& chessState);
    /// Gives the level a fresh, unlocked progress. Does nothing for a daily puzzle.
    void ResetLevelProgress(const LevelData& levelData);
    void DeleteCustomLevelProgress(LevelProgressPtr levelProgress);
    /// Forgets every preference, and the progress of every built-in level.
    void ClearProgress();

    void CountLevelCompleteUpdate();
    /// The number of solved built-in levels.
    int GetCountOpenLevels() const;
    /// The same for this level's category. Throws std::out_of_range for a daily puzzle.
    int GetCountOpenLevels(const LevelData& currentLevel) const;
    /// The stars that the whole pack can give.
    int TotalStars() const;
    /// Of the built-in levels and the daily puzzles together.
    int Score() const;
    /// Posts the score to the leaderboard.
    void SetNewAllScore();

    /// Writes "list.save".
    void UpdateLevelList();
    void SyncFromCloud();

    bool HasOpenedALevel() const override { return MaxOpenLevelAll != 0; }

    /// The custom level that is selected in the editor.
    int CustomLevelNumber() const { return _customLevelNumber; }
    void SetCustomLevelNumber(int number);

    bool InitCompete = false;
    int MaxOpenedLevel = 0;
    std::vector<LevelProgressPtr> LevelsProgress; ///< By level number.
    std::vector<LevelProgressPtr> LevelCustomProgress;
    std::vector<LevelListItem> LevelListItems;

    // The numbers of solved built-in levels.
    int MaxOpenLevelFree = 0;
    int MaxOpenLevelOtherLight = 0;
    int MaxOpenLevelOtherMedium = 0;
    int MaxOpenLevelOtherHard = 0;
    int MaxOpenLevelHystory = 0; ///< Of the Custom category.
    int MaxOpenLevelAll = 0;     ///< Of all other categories.
    int MaxStartedLevelAll = 0;  ///< Started and not solved, of those categories.

    Event<> UpdateLevel;
    Event<> UpdateCustomLevel;
    Event<> UpdateLevelComplete;
    Event<> DeleteCustomLevel;
    Event<> ResetLevel;

    void OnUpdateLevel() { UpdateLevel.Raise(); }
    void OnUpdateCustomLevel() { UpdateCustomLevel.Raise(); }
    void OnUpdateLevelComplete() { UpdateLevelComplete.Raise(); }
    void OnDeleteCustomLevel() { DeleteCustomLevel.Raise(); }
    void OnResetLevel() { ResetLevel.Raise(); }

private:
    void FitTableToPack();
    void OnPackLoaded();
    void LoadCustomLevels();
    void Count(const LevelProgress& progress);

    /// Writes and uploads a progress that is already listed, or need not be.
    void Store(const LevelProgress& progress);
    /// Writes the save file, and then those that could not be written before. Answers whether it was written.
    bool Write(const LevelProgress& progress);
    bool WriteFile(const LevelProgress& progress);
    /// Writes what the disk refused before.
    void WriteUnsaved();
    void OnWrittenSoon(std::pair<int, bool> key, bool isWritten);
    /// For a level whose save is no longer wanted.
    void ForgetUnsaved(int levelNumber, bool isCustom);
    /// Puts the level on the list of saved levels, and answers whether it is new there.
    bool List(const LevelProgress& progress);
    void Upload(int levelNumber, bool isCustom, bool withList);
    void DeleteCustomSave(int levelNumber);

    void ReloadAfterSync();
    void SendList();
    Callback<bool> LogUpload(const QString& fileName);

    int _customLevelNumber = 0;
    /// Levels, by number and whether they are custom, whose progress the disk refused.
    std::set<std::pair<int, bool>> _unsaved;
    bool _isListUnsaved = false;
};
