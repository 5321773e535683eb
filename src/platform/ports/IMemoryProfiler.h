#pragma once

#include <QString>

/// The process's memory, in whole mebibytes.
struct MemoryInfo
{
    /// Allocated from the heap and still in use.
    qint64 Heap = 0;
    /// Everything else that is resident: code, stacks, fonts and mapped files.
    qint64 Engine = 0;
    /// Held by a graphics card's driver. What a software renderer holds is in the other two.
    qint64 Graphics = 0;

    bool operator==(const MemoryInfo&) const = default;
};

/// Measures the process for the developers' overlay.
class IMemoryProfiler
{
public:
    virtual ~IMemoryProfiler() = default;

    virtual MemoryInfo Sample() const = 0;
    /// Writes a detailed account to a file, and answers whether that worked.
    virtual bool TakeSnapshot(const QString& path) const = 0;
    /// Hands what is free back to the system.
    virtual void ReturnFreeMemory() = 0;
};
