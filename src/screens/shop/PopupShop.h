#pragma once

#include "data/user/UserStorage.h"
#include "framework/popups/PopupBase.h"
#include "platform/ui/Label.h"

#include <QQmlComponent>

/// Sells keys and energy for coins. Coins are not sold: their page says how they are earned.
class PopupShop : public PopupBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* shopItem MEMBER shopItem)
    Q_PROPERTY(QQuickItem* grid MEMBER grid)
    Q_PROPERTY(QQuickItem* shopNotAvailable MEMBER shopNotAvailable)
    Q_PROPERTY(Label* reason MEMBER _reason)
    Q_PROPERTY(Label* balance MEMBER _balance)

public:
    static void Open(UserStorage::UserBoostType type);
    /// Tells the player that the coins are short. OK runs `onOk` and closes the message.
    static void ShowNoCoinsDialog(const Callback<>& onOk);
    /// The same, with an OK that leads to the page of coins.
    static void ShowNoCoinsDialog();

    /// Throws std::out_of_range for an unknown type.
    void Init(UserStorage::UserBoostType type);

protected:
    void FillUIElementsInfo() override {}

private:
    QQmlComponent* shopItem = nullptr;
    QQuickItem* grid = nullptr;
    QQuickItem* shopNotAvailable = nullptr;
    Label* _reason = nullptr;
    Label* _balance = nullptr;
};
