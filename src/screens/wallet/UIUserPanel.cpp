/*
 * Keeps a wallet counter in step with its currency by subscribing to the matching event of
 * UserStorage.
 */
#include "screens/wallet/UIUserPanel.h"

#include "data/user/UserStorage.h"

namespace {

/// In the order of the currencies.
constexpr std::array ChangeEvents{&UserStorage::EnergyChanged, &UserStorage::CoinsChanged,
                                  &UserStorage::KeyCountChanged};

} // namespace

void UIUserPanel::Awake()
{
    // The currency's value is the index into ChangeEvents; `at` throws for a value outside it.
    Event<>& changed = UserStorage::Instance().*ChangeEvents.at(static_cast<size_t>(_type));
    changed.Subscribe(this, [this] {
        Pulse();
        ShowCount();
    });
    // The first count appears without a pulse, as nothing has changed yet.
    ShowCount();
}

void UIUserPanel::ShowCount()
{
    const int count = UserStorage::Instance().GetBoostCount(static_cast<UserStorage::UserBoostType>(_type));
    _countText->SetText(QString::number(count));
}

#include "moc_UIUserPanel.cpp"
