#pragma once

#include "platform/storage/Files.h"

#include <array>

/// While it lives, writing a file whose path ends in `suffix` fails at the given step.
class FailingDisk
{
public:
    static constexpr std::array EveryStep{Files::WriteStep::MakeFolder, Files::WriteStep::Open, Files::WriteStep::Write,
                                          Files::WriteStep::Commit};

    explicit FailingDisk(Files::WriteStep failing = Files::WriteStep::Commit, const QString& suffix = {})
    {
        Files::SetWriteGate(
            [=](Files::WriteStep step, const QString& path) { return step != failing || !path.endsWith(suffix); });
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk() { Files::SetWriteGate({}); }
};
