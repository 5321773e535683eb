#pragma once

#include <QSocketNotifier>

/// While it lives, SIGTERM, SIGINT and SIGHUP end the event loop, so that the game saves before it goes.
class QuitOnSignals
{
public:
    QuitOnSignals();
    ~QuitOnSignals();

private:
    QSocketNotifier _notifier;
};
