#pragma once

#include "framework/base/BehaviourHelper.h"

/// The back key: it closes the top popup, or runs the scene's back action when none is open.
class BackButtonManager : public BehaviourHelper
{
public:
    /// While paused, the key is ignored.
    void SetPause(bool value) { _pause = value; }

    Event<> BackButtonAction;

protected:
    void Awake() override;

private:
    void OnBackKey();

    bool _pause = false;
};
