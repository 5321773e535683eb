#pragma once

#include "data/user/DataStorageProvider.h"
#include "data/user/SolvedDailies.h"

#include <QDateTime>

/// The player's wallet, unlocked themes and solved daily puzzles, kept in "UserData.dat".
class UserStorage : public DataStorageProvider, public IInitializable, public SingleInstance<UserStorage>
{
public:
    enum class UserBoostType
    {
        Energy,
        Coins,
        Key
    };

    void Initialize() override;
    /// Takes the start values from the remote configuration, reads the file over them and starts the energy timer.
    void Init();

    /// Spends or grants one currency, and saves. A spend above the balance changes nothing and answers false.
    bool ModifyBoostType(UserBoostType type, int count);
    /// Throws std::out_of_range for an unknown type.
    int GetBoostCount(UserBoostType type) const;
    /// Adds energy, with `useLimitCheck` up to MaxEnergy, and saves.
    void ModifyEnergy(int energyCount, bool useLimitCheck);
    /// Adds energy, begins the next restore period and saves.
    void RestoreEnergy(int energyCount);

    // These setters raise their events and do not save.
    int Energy() const { return _energy; }
    void SetEnergy(int energy);
    int Coins() const { return _coins; }
    void SetCoins(int coins);
    int KeyCount() const { return _keyCount; }
    void SetKeyCount(int keyCount);

    /// Grows with each day on which the game is started, and never shrinks.
    int CountNewLevel() const { return _countNewLevel; }
    void SetCountNewLevel(int count);
    int DailyScore() const { return _dailyScore; }
    void SetDailyScore(int score);

    bool IsUnlockBoardThemes(int id) const { return _unlockedBoards.contains(id); }
    bool IsUnlockPieceThemes(int id) const { return _unlockedPieces.contains(id); }
    /// Unlocks a theme and chooses it. One that is unlocked already changes nothing.
    void SetUnlockBoardThemes(int id);
    void SetUnlockPieceThemes(int id);

    bool IsDailyComplete(QDate date) const { return _dailies.Contains(date); }
    void SetDailyComplete(QDate date);
    /// The share of this month's days that are solved, from 0 to 1.
    float GetDailyCompletePercent() const;

    void SendUserDataToServer();

    int MaxEnergy = 0; ///< Restoring stops here; rewards may go above it.
    float EnergyRestoreSeconds = 86400;
    QDateTime EnergyRestoringStartTime;

    Event<> EnergyChanged;
    Event<> CoinsChanged;
    Event<> KeyCountChanged;

protected:
    QString StorageFilePath() const override;
    nlohmann::ordered_json GetState() const override;
    using DataStorageProvider::RestoreState;
    bool RestoreState(const nlohmann::json& data) override;

private:
    void ReportLoaded();
    void OnInternetStatusChanged();
    bool Unlock(QList<int>& themes, int id);
    /// For what the player has just won or paid: a failure is told again.
    void SavePayment();

    int _energy = 0;
    int _coins = 0;
    int _keyCount = 0;
    // 1, the start value that the user file defines, whatever the level lists assume: a file written at the first
    // launch holds it, and the lists' count of new levels grows from it.
    int _countNewLevel = 1;
    int _dailyScore = 0;
    QList<int> _unlockedBoards;
    QList<int> _unlockedPieces;
    SolvedDailies _dailies;
};
