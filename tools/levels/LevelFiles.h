#pragma once

#include "data/levels/LevelPack.h"

/// A step of the builder cannot be done. The message is for the person at the command line.
class BuilderError : public std::runtime_error
{
public:
    explicit BuilderError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Light, medium or hard, for a mate in 1, 2 or 3.
LevelTargetEnum PuzzleCategory(int moves);
/// The record of a mate in `moves`, for the side that is to move.
LevelData PuzzleRecord(const QString& fen, int moves, int levelNumber);

// These throw BuilderError or FileError.
LevelList ReadPack(const QString& path);
LevelList ReadLevelsJson(const QString& path);
void WriteLevelsJson(const QString& path, const LevelList& levels);

/// Writes a level pack or a daily list.
template <typename T>
void WriteStream(const QString& path, const T& content)
{
    File::WriteAllBytes(path, Serializer::SaveToBytes(content));
}
