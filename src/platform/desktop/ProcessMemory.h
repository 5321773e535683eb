#pragma once

#include "platform/ports/IMemoryProfiler.h"

/// The figures of the C library's allocator and of Linux's /proc.
class ProcessMemory : public IMemoryProfiler
{
public:
    MemoryInfo Sample() const override;
    bool TakeSnapshot(const QString& path) const override;
    void ReturnFreeMemory() override;
};
