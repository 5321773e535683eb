#pragma once

#include "platform/engine/Component.h"

/// Passes the application's pause and focus on to objects that are not components.
class ApplicationPauseExecute : public Component, public SingleInstance<ApplicationPauseExecute>
{
public:
    /// Raised on each resume, before the ApplicationPause signal.
    Event<> OnApplicationUnpauseEvent;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};
