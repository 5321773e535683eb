/*
 * Shows the time left until energy is restored: the energy event switches the display on and off,
 * while the text is renewed on every update.
 */
#include "screens/wallet/UIEnergyTimer.h"

#include "data/user/EnergyRestoreTimer.h"
#include "data/user/UserStorage.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

bool IsRestoring()
{
    return UserStorage::Instance().Energy() < UserStorage::Instance().MaxEnergy;
}

} // namespace

QString UIEnergyTimer::Format(int seconds)
{
    // Exactly 3600 seconds still reads "60:00"; 3661 reads "01:01:01".
    if (seconds > Hour)
        return QString::asprintf("%02d:%02d:%02d", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
    return QString::asprintf("%02d:%02d", seconds / Minute, seconds % Minute);
}

void UIEnergyTimer::Awake()
{
    const auto refresh = [this] { boostWithTime->setVisible(IsRestoring()); };
    UserStorage::Instance().EnergyChanged.Subscribe(this, refresh);
    // The event reports only later changes, so the first state is set by hand.
    refresh();
}

void UIEnergyTimer::Update()
{
    // A restore time that has already passed shows as 00:00 rather than as a negative number.
    if (IsRestoring())
        time->SetText(Format(std::max(0, static_cast<int>(EnergyRestoreTimer::Instance()->SecondsForRestore()))));
}

#include "moc_UIEnergyTimer.cpp"
