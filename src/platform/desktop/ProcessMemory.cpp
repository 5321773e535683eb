/*
 * Measures this process from two sources: the allocator's own counters give the heap, and text
 * files under /proc/self give resident and graphics memory. The helpers work in KiB and Sample
 * divides once more, so its figures are whole MiB. A file that cannot be opened reads as empty and
 * counts as 0.
 */
#include "platform/desktop/ProcessMemory.h"

#include "platform/storage/Files.h"

#include <QDir>
#include <QRegularExpression>

#include <malloc.h>

namespace {

constexpr qint64 Kibi = 1024;

QByteArray ReadOwn(const QString& name)
{
    QFile file("/proc/self/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 ResidentKibibytes()
{
    static const QRegularExpression resident(R"(VmRSS:\s*(\d+))");
    return resident.match(ReadOwn("status")).captured(1).toLongLong();
}

qint64 GraphicsKibibytes()
{
    static const QRegularExpression region(R"(drm-(?:total|memory)-[\w-]+:\s*(\d+) ([KM])iB)");
    // Several descriptors of the card may report the same memory, so the largest counts.
    qint64 largest = 0;
    // Without QDir::System the listing would leave out descriptors that lead to device files,
    // which are the ones wanted here.
    for (const QFileInfo& descriptor : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
        if (!descriptor.symLinkTarget().startsWith("/dev/dri/"))
            continue;
        qint64 total = 0;
        const QString report = ReadOwn("fdinfo/" + descriptor.fileName());
        for (const QRegularExpressionMatch& match : region.globalMatch(report))
            total += match.captured(1).toLongLong() * (match.captured(2) == "M" ? Kibi : 1);
        largest = std::max(largest, total);
    }
    return largest;
}

} // namespace

MemoryInfo ProcessMemory::Sample() const
{
    const struct mallinfo2 allocator = mallinfo2();
    // Blocks in use within the arenas, plus the large ones that were mapped on their own.
    const qint64 heap = static_cast<qint64>(allocator.uordblks + allocator.hblkhd) / Kibi;
    // With 300000 KiB resident and 100000 KiB of heap, Engine is 200000 / 1024 = 195. Allocated
    // pages that were never touched are not resident, so the difference can be negative and is
    // held at 0.
    return {.Heap = heap / Kibi,
            .Engine = std::max<qint64>(0, ResidentKibibytes() - heap) / Kibi,
            .Graphics = GraphicsKibibytes() / Kibi};
}

bool ProcessMemory::TakeSnapshot(const QString& path) const
{
    return Files::WriteAtomically(path, ReadOwn("status") + '\n' + ReadOwn("smaps"));
}

void ProcessMemory::ReturnFreeMemory()
{
    malloc_trim(0);
}
