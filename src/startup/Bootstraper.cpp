#include "startup/Bootstraper.h"

Routine Bootstraper::Run()
{
    if (_isLoaded)
        co_await NextFrame();

    _isLoaded = true;
}
