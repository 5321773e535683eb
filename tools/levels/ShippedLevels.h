#pragma once

#include "data/levels/LevelData.h"

#include <QStringList>

/// Turns the text files of the content folder into the shipped level pack and daily list. A fault is a BuilderError
/// that names its file and line.
namespace ShippedLevels {

/// Light, medium, hard and free levels, numbered in that order.
LevelList ReadLevels(const QString& contentFolder);
/// With the filler at index 0.
QStringList ReadDailies(const QString& contentFolder);

/// Writes "Levels.bin" and "daily.bin", or neither when the content has a fault.
void Build(const QString& contentFolder, const QString& outputFolder);

} // namespace ShippedLevels
