/*
 * Passes both hooks on as SignalBus signals carrying the new state; only a resume also raises the
 * component's own event.
 */
#include "framework/base/ApplicationPauseExecute.h"

#include "framework/base/Signals.h"

void ApplicationPauseExecute::OnApplicationPause(bool paused)
{
    if (!paused)
        OnApplicationUnpauseEvent.Raise();
    SignalBus::Instance().Fire(ApplicationPause{paused});
}

void ApplicationPauseExecute::OnApplicationFocus(bool focused)
{
    SignalBus::Instance().Fire(ApplicationFocus{focused});
}
