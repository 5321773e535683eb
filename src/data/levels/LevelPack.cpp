/*
 * Turns the level pack and the daily list into NRBF graphs and back, and finds faults that would
 * keep them from being played. Field maps a member's type to its declaration, writer and reader,
 * and ForEachMember drives the three, so layout, records and reader follow one list of members.
 * Reading takes level numbers, categories and time controls as they come; judging them is left to
 * the FindFault functions.
 */
#include "data/levels/LevelPack.h"

#include "chess/rules/Fen.h"
#include "data/levels/LevelFormat.h"
#include "platform/nrbf/Collections.h"

using namespace Nrbf;

namespace {

using Text = NrbfFormat<QString>;
using Thresholds = decltype(LevelData::Stars);

// Used for the declaration, for the element type of the list and for the check on reading, which
// have to agree.
constexpr const char* LevelClass = "Assets.Scripts.Game.LevelData.LevelData";

/// How a member of each type is declared, written and read.
template <typename T>
struct Field;

template <>
struct Field<int>
{
    static Type Declared() { return Type::Int32(); }
    static Value Write(Graph&, int number) { return Value::Int32(number); }
    static int Read(const Value& value) { return value.AsInt32(); }
};

template <>
struct Field<bool>
{
    static Type Declared() { return Type::Bool(); }
    static Value Write(Graph&, bool flag) { return Value::Bool(flag); }
    static bool Read(const Value& value) { return value.AsBool(); }
};

// Inherits Write and Read, so a null text stays null in the stream.
template <>
struct Field<QString> : Text
{
    static Type Declared() { return Type::String(); }
};

template <>
struct Field<Thresholds>
{
    static Type Declared() { return Type::Int32Array(); }

    static Value Write(Graph& graph, const Thresholds& stars)
    {
        return graph.Array(Type::Int32(), {Value::Int32(stars[0]), Value::Int32(stars[1]), Value::Int32(stars[2])});
    }

    static Thresholds Read(const Value& value)
    {
        const std::span<const Value> items = value.AsArray();
        // Checked before the three items are indexed. The JSON form accepts fewer thresholds; this
        // one does not.
        if (items.size() != Thresholds().size())
            throw Error("a level does not have three star thresholds");
        return {items[0].AsInt32(), items[1].AsInt32(), items[2].AsInt32()};
    }
};

// The argument only selects the overload by its type; its value is not used.
constexpr const char* EnumClass(LevelTargetEnum)
{
    return "Assets.Scripts.Game.LevelTarget.LevelTargetEnum";
}

constexpr const char* EnumClass(TimeType)
{
    return "Assets.scripts.Constants.TimeType"; // The small "s" is part of the format.
}

// Serves both enumerations of a level. They are stored under their class name with a number, and
// Read casts that number without a range check, so an unknown one survives until FindLevelFault.
template <typename Enum>
requires std::is_enum_v<Enum>
struct Field<Enum>
{
    static Type Declared() { return Type::Class(EnumClass(Enum()), ApplicationLibrary); }
    static Value Write(Graph& graph, Enum value) { return MakeEnum(graph, Declared(), static_cast<int>(value)); }
    static Enum Read(const Value& value) { return static_cast<Enum>(EnumNumber(value)); }
};

template <typename Enum>
bool IsKnown(Enum value, Enum last)
{
    // Enum() is the value 0, the lowest one. Both bounds are needed, since a number that was read
    // may also be negative.
    return value >= Enum() && value <= last;
}

std::optional<QString> FindLevelFault(const LevelData& level)
{
    if (!IsKnown(level.LevelType, LevelFormat::LastLevelType))
        return "its category is unknown";
    if (!IsKnown(level.TimeType, LevelFormat::LastTimeType))
        return "its time control is unknown";
    // The engine's side is 0 for a PieceColor other than 1 and -1.
    if (level.GetColorAIPiece() == 0)
        return "the player has no side";
    return LevelPack::FindFault(level.FEN);
}

} // namespace

Value NrbfFormat<LevelList>::Write(Graph& graph, const LevelList& levels)
{
    Class layout{LevelClass, std::string(ApplicationLibrary)};
    // Lends only its member types. The layout therefore does not depend on `levels`, and an empty
    // list gets its class declared too.
    const LevelData blank;
    LevelFormat::ForEachMember(blank, [&]<typename T>(const char* name, const T&) {
        layout.Members.push_back({name, Field<T>::Declared()});
    });
    const Class& type = graph.Declare(std::move(layout));

    std::vector<Value> records;
    for (const LevelData& level : levels) {
        std::vector<Value> members;
        // The same walk as for the layout, so the values line up with the declared members.
        LevelFormat::ForEachMember(level, [&]<typename T>(const char*, const T& member) {
            members.push_back(Field<T>::Write(graph, member));
        });
        records.push_back(graph.Record(type, std::move(members)));
    }
    return MakeList(graph, Type::Class(LevelClass, ApplicationLibrary), std::move(records));
}

LevelList NrbfFormat<LevelList>::Read(const Value& root)
{
    LevelList levels;
    for (const Value& record : ListItems(root)) {
        record.OfClass(LevelClass);
        // The new level is filled in place. The reference stays good because nothing is appended
        // until the walk is over.
        LevelFormat::ForEachMember(levels.emplace_back(), [&]<typename T>(const char* name, T& member) {
            member = Field<T>::Read(record[name]);
        });
    }
    return levels;
}

Value NrbfFormat<QStringList>::Write(Graph& graph, const QStringList& fens)
{
    std::vector<Value> items;
    for (const QString& fen : fens)
        items.push_back(Text::Write(graph, fen));
    return MakeList(graph, Type::String(), std::move(items));
}

QStringList NrbfFormat<QStringList>::Read(const Value& root)
{
    QStringList fens;
    for (const Value& item : ListItems(root))
        fens.append(Text::Read(item));
    return fens;
}

std::optional<QString> LevelPack::FindFault(const QString& fen)
{
    if (const auto fault = Rules::FindFenFault(fen.toStdString()))
        return QString("\"%1\" cannot be played: %2").arg(fen, Text::FromUtf8(Rules::Describe(*fault)));
    return std::nullopt;
}

std::optional<QString> LevelPack::FindFault(const LevelList& levels)
{
    if (levels.empty())
        return "there are no levels";

    // One flag for each possible number. With n levels, numbers that are unique and lie from 0 to
    // n - 1 leave no gap: of three levels numbered 0, 1 and 3, the last is refused.
    std::vector<bool> isTaken(levels.size());
    for (const LevelData& level : levels) {
        const int number = level.LevelNumber;
        // The range comes first, as it guards the index into isTaken.
        if (number < 0 || number >= std::ssize(levels) || isTaken[number])
            return QString("level number %1 is out of range or used twice").arg(number);
        isTaken[number] = true;
        if (const auto fault = FindLevelFault(level))
            return QString("level %1: %2").arg(number).arg(*fault);
    }
    return std::nullopt;
}

std::optional<QString> LevelPack::FindFault(const QStringList& dailyFens)
{
    // Makes the indexing below valid. A longer list is accepted, and its surplus entries are not
    // checked.
    if (dailyFens.size() < DailyListSize)
        return QString("a year needs %1 entries, not %2").arg(DailyListSize).arg(dailyFens.size());

    // Days count from 1, so entry 0 may hold something that is no position. The first fault ends
    // the search.
    for (int day = 1; day < DailyListSize; ++day) {
        if (const auto fault = FindFault(dailyFens[day]))
            return QString("day %1: %2").arg(day).arg(*fault);
    }
    return std::nullopt;
}
