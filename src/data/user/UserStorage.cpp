/*
 * Holds the player's balances, unlocks and solved days in memory and decides when a change is
 * saved. Init sets the remote start values, lets the stored state replace them, then hooks up
 * theme and connection events and starts the energy timer. ModifyBoostType checks a balance,
 * changes it and saves, whereas the wallet setters leave saving to their callers. What was just
 * won or paid is saved through SavePayment.
 */
#include "data/user/UserStorage.h"

#include "data/IRemoteValues.h"
#include "data/Saturate.h"
#include "data/files/FailedSaves.h"
#include "data/user/EnergyRestoreTimer.h"
#include "data/user/IThemeChoice.h"
#include "framework/base/DebugLogger.h"
#include "framework/device/InternetReachabilityController.h"
#include "framework/settings/AppSettings.h"
#include "platform/ports/IClock.h"

namespace {

QDateTime Now()
{
    return Resolve<IClock>().Now();
}

bool IsOnline()
{
    return InternetReachabilityController::IsAvalible();
}

int Sum(int balance, int count)
{
    // Widened to 64 bits before adding, so that 2147483647 + 1 does not overflow on the way to
    // Saturate.
    return Saturate(qint64(balance) + count);
}

} // namespace

void UserStorage::Initialize()
{
    EnergyRestoringStartTime = Now();
}

void UserStorage::Init()
{
    const IRemoteValues& remote = Resolve<IRemoteValues>();
    MaxEnergy = remote.GetValueInt("default_hint_count");
    SetEnergy(remote.GetValueInt("start_hint_count"));
    SetCoins(remote.GetValueInt("start_coin_count"));
    SetKeyCount(remote.GetValueInt("start_key_count"));

    // Must follow the start values: RestoreState keeps the present value of an entry that it
    // cannot read.
    DataStorageProvider::Initialize();
    ReportLoaded();

    // Hooked up after the load, because RestoreState chooses themes and an event raised then would
    // save halfway through loading.
    if (auto* themes = TryResolve<IThemeChoice>()) {
        themes->OnChangeThemesBoard.Subscribe(this, &UserStorage::Save);
        themes->OnChangeThemesPieces.Subscribe(this, &UserStorage::Save);
    }
    InternetReachabilityController::Instance().SubscribeToInternetStatusChange(
        {this, &UserStorage::OnInternetStatusChanged});

    EnergyRestoreSeconds = static_cast<float>(remote.GetValueInt("energy_restore_seconds"));
    EnergyRestoreTimer::Instance()->Initialize();
    EnergyChanged.Raise();
    DebugLogger::Log("Initialized UserStorage complete");
}

void UserStorage::ReportLoaded()
{
    const bool isOnline = IsOnline();
    if (isOnline) {
        if (AppSettings::IsNeedSynchronize())
            return;
        SendUserDataToServer();
    }
    OnCompleteLoad(isOnline);
}

void UserStorage::OnInternetStatusChanged()
{
    if (!AppSettings::IsNeedSynchronize() && IsOnline()) {
        SendUserDataToServer();
        Save();
    }
}

void UserStorage::SendUserDataToServer()
{
    AppSettings::SetIsNeedSynchronize(true);
}

void UserStorage::SavePayment()
{
    Save();
    FailedSaves::Instance().Remind(FailedSaves::What::Wallet);
}

bool UserStorage::ModifyBoostType(UserBoostType type, int count)
{
    const int balance = Sum(GetBoostCount(type), count);
    // Only a spend can be refused. With 3 coins, a count of -5 gives -2 and fails, while -3 gives
    // 0 and passes.
    if (count < 0 && balance < 0)
        return false;

    switch (type) {
    case UserBoostType::Energy:
        // Returns without the save below, since ModifyEnergy saves by itself. Passing false lets a
        // grant exceed MaxEnergy.
        ModifyEnergy(count, false);
        return true;
    case UserBoostType::Coins:
        SetCoins(balance);
        CoinsChanged.Raise();
        break;
    case UserBoostType::Key:
        SetKeyCount(balance);
        KeyCountChanged.Raise();
        break;
    }
    SavePayment();
    return true;
}

int UserStorage::GetBoostCount(UserBoostType type) const
{
    switch (type) {
    case UserBoostType::Energy:
        return _energy;
    case UserBoostType::Coins:
        return _coins;
    case UserBoostType::Key:
        return _keyCount;
    }
    throw std::out_of_range("type");
}

void UserStorage::ModifyEnergy(int energyCount, bool useLimitCheck)
{
    const int energy = Sum(_energy, energyCount);
    SetEnergy(useLimitCheck ? std::min(energy, MaxEnergy) : energy);
    EnergyChanged.Raise();
    SavePayment();
}

void UserStorage::RestoreEnergy(int energyCount)
{
    SetEnergy(Sum(_energy, energyCount));
    // SetEnergy restarts the period only on a drop below the maximum, so a gain must restart it
    // here.
    EnergyRestoringStartTime = Now();
    Save();
}

void UserStorage::SetEnergy(int energy)
{
    // From above the maximum too: else energy spent from a gift beyond it would leave the period where it began, long
    // past, and the timer would give a unit back at once.
    if (_energy >= MaxEnergy && energy < MaxEnergy)
        EnergyRestoringStartTime = Now();
    // Assigned after the test, which needs the old value. With a maximum of 5, going from 7 to 4
    // restarts the period, but 4 to 3 leaves it running.
    _energy = energy;
    EnergyChanged.Raise();
}

void UserStorage::SetCoins(int coins)
{
    _coins = coins;
    CoinsChanged.Raise();
}

void UserStorage::SetKeyCount(int keyCount)
{
    _keyCount = keyCount;
    KeyCountChanged.Raise();
}

void UserStorage::SetCountNewLevel(int count)
{
    if (count <= _countNewLevel)
        return;
    _countNewLevel = count;
    Save();
}

void UserStorage::SetDailyScore(int score)
{
    _dailyScore = score;
    SavePayment();
}

void UserStorage::SetUnlockBoardThemes(int id)
{
    // Unlock has to record the id first, because choosing a theme that is still locked chooses
    // theme 0.
    if (Unlock(_unlockedBoards, id))
        Resolve<IThemeChoice>().SetThemesBoardId(id);
}

void UserStorage::SetUnlockPieceThemes(int id)
{
    if (Unlock(_unlockedPieces, id))
        Resolve<IThemeChoice>().SetThemesPieceId(id);
}

bool UserStorage::Unlock(QList<int>& themes, int id)
{
    if (themes.contains(id))
        return false;
    themes.append(id);
    SavePayment();
    return true;
}

void UserStorage::SetDailyComplete(QDate date)
{
    if (_dailies.Add(date, Now().date()))
        SavePayment();
}

float UserStorage::GetDailyCompletePercent() const
{
    const QDate today = Now().date();
    int solved = 0;
    for (int day = 1; day <= today.daysInMonth(); ++day)
        solved += IsDailyComplete(QDate(today.year(), today.month(), day));
    // Days still to come count in the divisor: 12 solved days in a month of 30 give 0.4.
    return static_cast<float>(solved) / static_cast<float>(today.daysInMonth());
}
