/*
 * Turns termination signals into a normal exit of the event loop. The handler only writes to an
 * eventfd, as little else is allowed inside one, and the notifier then calls exit from the loop.
 */
#include "platform/desktop/QuitOnSignals.h"

#include <QCoreApplication>

#include <array>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr std::array QuitSignals{SIGTERM, SIGINT, SIGHUP};

int wakeUp = -1;

void OnSignal(int /*number*/)
{
    eventfd_write(wakeUp, 1);
}

} // namespace

QuitOnSignals::QuitOnSignals() : _notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    wakeUp = static_cast<int>(_notifier.socket());
    QObject::connect(&_notifier, &QSocketNotifier::activated, [this] {
        // The eventfd is not read, so it would stay readable and activate again.
        _notifier.setEnabled(false);
        QCoreApplication::exit();
    });
    for (const int number : QuitSignals)
        std::signal(number, OnSignal);
}

QuitOnSignals::~QuitOnSignals()
{
    for (const int number : QuitSignals)
        std::signal(number, SIG_DFL);
    _notifier.setEnabled(false);
    close(wakeUp);
}
