#pragma once

#include "platform/nrbf/Graph.h"

/// The codes that the reader and the writer share.
namespace Nrbf::Wire {

enum class Record : std::uint8_t
{
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17
};

constexpr std::int32_t NoHeaders = -1;
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

/// The one layout of array that is known: one dimension, counted from zero.
constexpr std::uint8_t SingleArray = 0;
constexpr std::int32_t SingleRank = 1;

/// A text's length is written seven bits to a byte, low bits first; the eighth bit says that more follow.
constexpr int LengthBits = 7;
constexpr std::uint8_t MoreLength = 1 << LengthBits;

/// In bytes; 0 for a code that is not known.
constexpr int WidthOf(PrimitiveType type)
{
    using enum PrimitiveType;
    switch (type) {
    case Boolean:
    case Byte:
    case SByte:
        return 1;
    case Int16:
    case UInt16:
        return 2;
    case Int32:
    case UInt32:
    case Single:
        return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime:
        return 8;
    }
    return 0;
}

} // namespace Nrbf::Wire
