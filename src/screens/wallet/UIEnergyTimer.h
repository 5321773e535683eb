#pragma once

#include "framework/base/BehaviourHelper.h"
#include "platform/ui/Label.h"

/// Counts down to the next unit of energy, while the player has less than the maximum.
class UIEnergyTimer : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* boostWithTime MEMBER boostWithTime)
    Q_PROPERTY(Label* time MEMBER time)

public:
    /// "59:59", or "01:00:01" for more than an hour.
    static QString Format(int seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    QQuickItem* boostWithTime = nullptr;
    Label* time = nullptr;
};
