#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One entry of "list.save", the list of the levels that have a save file.
struct LevelListItem
{
    int LevelNumber = 0;
    bool IsCustom = false;
    QString FEN; ///< The level's last position when the entry was made.

    static QString ListToJson(const std::vector<LevelListItem>& items);
    /// Nothing when the text is no JSON array. Entries of the wrong shape are left out.
    static std::optional<std::vector<LevelListItem>> ListFromJson(const QString& text);

    bool operator==(const LevelListItem&) const = default;
};
