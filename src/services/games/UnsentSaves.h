#pragma once

class QString;

/// The save files, by name, whose latest content has not reached the cloud. It is remembered between runs: the save
/// that is made as the game closes is never sent before the next one.
namespace UnsentSaves {

void Add(const QString& fileName);
void Remove(const QString& fileName);
bool Contains(const QString& fileName);

} // namespace UnsentSaves
