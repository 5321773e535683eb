#include "data/user/EnergyRestoreTimer.h"

#include "data/Saturate.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/settings/PreferencesKeys.h"
#include "platform/ports/IClock.h"
#include "platform/storage/Preferences.h"

namespace {

/// A start that is still to come, after the clock was put back, counts as now: else no energy would come back
/// until the clock had caught up with it.
float SecondsIntoPeriod(UserStorage& user)
{
    const QDateTime now = Resolve<IClock>().Now();
    user.EnergyRestoringStartTime = std::min(user.EnergyRestoringStartTime, now);
    return static_cast<float>(user.EnergyRestoringStartTime.secsTo(now));
}

} // namespace

void EnergyRestoreTimer::Initialize()
{
    Refresh();
    UserStorage::Instance().EnergyChanged.Subscribe(this, &EnergyRestoreTimer::OnEnergyChanged);
}

void EnergyRestoreTimer::Refresh()
{
    OnEnergyChanged();
    if (!_isCounting)
        return;
    qInfo("Refresh Energy Timer Script");

    // Without this preference, which the game does not write, any absence earns the one unit that Update gives.
    UserStorage& user = UserStorage::Instance();
    if (!Preferences::Instance().HasKey(PreferencesKeys::UserEnergyTimer) || user.EnergyRestoreSeconds <= 0)
        return;
    const int periods = Saturate(static_cast<qint64>(SecondsIntoPeriod(user) / user.EnergyRestoreSeconds));
    if (periods > 0) {
        DebugLogger::Log(QString("Restored energy: %1").arg(periods));
        user.RestoreEnergy(periods);
    }
}

void EnergyRestoreTimer::OnEnergyChanged()
{
    const UserStorage& user = UserStorage::Instance();
    _isCounting = user.Energy() < user.MaxEnergy;
}

void EnergyRestoreTimer::Update()
{
    if (!_isCounting)
        return;

    UserStorage& user = UserStorage::Instance();
    _secondsForRestore = std::max(user.EnergyRestoreSeconds - SecondsIntoPeriod(user), 0.0f);
    if (_secondsForRestore == 0) {
        qInfo("Restored energy: 1");
        user.RestoreEnergy(1);
    }
}
