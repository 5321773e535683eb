/*
 * Declares a counter whose currency is set from QML; Awake reads that currency once to pick the
 * event it listens to.
 */
#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/widgets/UIPingPong.h"
#include "platform/ui/Label.h"

/// One counter of the wallet. It pulses when its currency changes.
class UIUserPanel : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Currency type MEMBER _type NOTIFY typeChanged)
    Q_PROPERTY(Label* countText MEMBER _countText)
    Q_PROPERTY(UIPingPong* pingPong MEMBER _pingPong)

public:
    void Pulse() { _pingPong->Run(); }

    /// UserStorage::UserBoostType, for templates.
    enum class Currency
    {
        // The order matters: the value is cast to UserBoostType and also indexes ChangeEvents in
        // the source file, so all three must change together.
        Energy,
        Coins,
        Key
    };
    Q_ENUM(Currency)

Q_SIGNALS:
    void typeChanged();

protected:
    void Awake() override;

private:
    void ShowCount();

    Currency _type = Currency::Energy;
    Label* _countText = nullptr;
    UIPingPong* _pingPong = nullptr;
};
