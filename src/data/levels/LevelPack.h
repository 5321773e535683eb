#pragma once

#include "data/files/Serializer.h"
#include "data/levels/LevelData.h"

#include <QStringList>

/// The level pack, "Levels.bin".
template <>
struct NrbfFormat<LevelList>
{
    static Nrbf::Value Write(Nrbf::Graph& graph, const LevelList& levels);
    static LevelList Read(const Nrbf::Value& root);
};

/// The daily list, "daily.bin": a FEN for each day of the year, behind a filler at index 0.
template <>
struct NrbfFormat<QStringList>
{
    static Nrbf::Value Write(Nrbf::Graph& graph, const QStringList& fens);
    static QStringList Read(const Nrbf::Value& root);
};

/// What the game relies on in its data files. Each check answers the first fault it finds, or nothing.
namespace LevelPack {

constexpr int DailyListSize = 367;

std::optional<QString> FindFault(const QString& fen);
/// There are levels, numbered 0 to n-1 in any order, each with a side, known enumeration values and a playable FEN.
std::optional<QString> FindFault(const LevelList& levels);
/// Every day of a leap year has a playable FEN.
std::optional<QString> FindFault(const QStringList& dailyFens);

} // namespace LevelPack
