#include "platform/desktop/CrashTrap.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct FatalSignal
{
    int Number;
    std::string_view Line;
    struct sigaction Previous;
};

// A signal handler can reach nothing but globals, and may not allocate.
const char* reportPath = nullptr;
FatalSignal fatalSignals[] = {
    {SIGABRT, "{\"crash\":\"SIGABRT\"}\n"}, {SIGBUS, "{\"crash\":\"SIGBUS\"}\n"},
    {SIGFPE, "{\"crash\":\"SIGFPE\"}\n"},   {SIGILL, "{\"crash\":\"SIGILL\"}\n"},
    {SIGSEGV, "{\"crash\":\"SIGSEGV\"}\n"},
};

void OnFatalSignal(int number, siginfo_t* info, void*)
{
    const FatalSignal& fatal = *std::ranges::find(fatalSignals, number, &FatalSignal::Number);
    if (const int file = open(reportPath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
        file >= 0) {
        std::ignore = write(file, fatal.Line.data(), fatal.Line.size());
        close(file);
    }

    sigaction(number, &fatal.Previous, nullptr);
    // A fault comes again by itself on return, with its address intact. A signal that was sent does not.
    if (info->si_code <= 0)
        raise(number);
}

} // namespace

CrashTrap::CrashTrap(const QString& path) : _path(QFile::encodeName(path))
{
    reportPath = _path.constData();
    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.Number, &action, &fatal.Previous);
}

CrashTrap::~CrashTrap()
{
    for (const FatalSignal& fatal : fatalSignals)
        sigaction(fatal.Number, &fatal.Previous, nullptr);
}
