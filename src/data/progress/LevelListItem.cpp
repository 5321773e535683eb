/*
 * Turns the list of saved levels into JSON text and back. Faults are handled at two depths: a bad
 * entry is dropped by itself, while text that cannot be read as an array yields nothing.
 */
#include "data/progress/LevelListItem.h"

#include "data/files/SaveJson.h"

namespace {

std::optional<LevelListItem> Decode(const SaveJson::Input& json)
{
    try {
        // Starting from -1 tells an entry that sets no number from one for level 0; negative
        // numbers are refused by the same test.
        LevelListItem item{.LevelNumber = -1};
        SaveJson::ReadMember(json, "LevelNumber", item.LevelNumber);
        SaveJson::ReadMember(json, "IsCustom", item.IsCustom);
        SaveJson::ReadMember(json, "FEN", item.FEN);
        return item.LevelNumber >= 0 ? std::optional(item) : std::nullopt;
    } catch (const SaveJson::Error&) {
        return std::nullopt;
    }
}

} // namespace

QString LevelListItem::ListToJson(const std::vector<LevelListItem>& items)
{
    SaveJson::Output json = SaveJson::Output::array();
    for (const LevelListItem& item : items)
        json.push_back(
            {{"LevelNumber", item.LevelNumber}, {"IsCustom", item.IsCustom}, {"FEN", SaveJson::Text(item.FEN)}});
    return SaveJson::Dump(json);
}

std::optional<std::vector<LevelListItem>> LevelListItem::ListFromJson(const QString& text)
{
    try {
        const SaveJson::Input json = SaveJson::Parse(text);
        std::vector<LevelListItem> items;
        for (const SaveJson::Input& entry : SaveJson::Array(json)) {
            // The entries that remain keep their order, and duplicates are not merged.
            if (const auto item = Decode(entry))
                items.push_back(*item);
        }
        return items;
    } catch (const SaveJson::Error&) {
        return std::nullopt;
    }
}
