#pragma once

#include "framework/base/Singleton.h"

/// Gives back one unit of energy each restore period, while the player has less than the maximum.
class EnergyRestoreTimer : public Singleton<EnergyRestoreTimer>
{
public:
    void Initialize();

    /// Until the next unit.
    float SecondsForRestore() const { return _secondsForRestore; }

protected:
    void Update() override;

private:
    void Refresh();
    void OnEnergyChanged();

    bool _isCounting = false;
    float _secondsForRestore = 0;
};
