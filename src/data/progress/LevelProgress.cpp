#include "data/progress/LevelProgress.h"

#include "data/files/SaveJson.h"
#include "data/levels/LevelFormat.h"
#include "data/levels/LevelResult.h"

#include <charconv>

namespace {

SaveJson::Output Encode(GameTypeEnum piece)
{
    return piece;
}

SaveJson::Output Encode(const MessageOnBoard& move)
{
    return {{"Type", move.Type},   {"Move", SaveJson::Text(move.Move)}, {"Time", SaveJson::Text(move.Time)},
            {"Piece", move.Piece}, {"Castling", move.Castling},         {"BrokenPiece", move.BrokenPiece}};
}

template <typename T>
SaveJson::Output Encode(const std::map<int, T>& map)
{
    SaveJson::Output json = SaveJson::Output::object();
    // Appended, not looked up: the keys are unique already, and a lookup by name would cost the square of the moves.
    auto& members = json.get_ref<SaveJson::Output::object_t&>();
    members.reserve(map.size());
    for (const auto& [key, value] : map)
        members.Container::emplace_back(std::to_string(key), Encode(value));
    return json;
}

void Decode(const SaveJson::Input& json, GameTypeEnum& piece)
{
    SaveJson::ReadEnum(json, piece, GameTypeEnum::None);
}

void Decode(const SaveJson::Input& json, MessageOnBoard& move)
{
    SaveJson::ReadMember(json, "Type", move.Type, PlayerType::AiMove);
    SaveJson::ReadMember(json, "Move", move.Move);
    SaveJson::ReadMember(json, "Time", move.Time);
    SaveJson::ReadMember(json, "Piece", move.Piece, GameTypeEnum::None);
    SaveJson::ReadMember(json, "Castling", move.Castling);
    SaveJson::ReadMember(json, "BrokenPiece", move.BrokenPiece, GameTypeEnum::None);
}

int DecodeKey(const std::string& text)
{
    int key = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, key) != std::from_chars_result{end, std::errc()})
        throw SaveJson::Error("a move's key is not a number");
    return key;
}

template <typename T>
void DecodeMap(const SaveJson::Input& object, const char* name, std::map<int, T>& map)
{
    const SaveJson::Input* json = SaveJson::Find(object, name);
    if (!json || json->is_null())
        return;
    if (SaveJson::Object(*json).size() > LevelProgress::MostRecordedMoves)
        throw SaveJson::Error(std::string(name) + " holds more moves than a game can have");
    for (const auto& entry : json->items())
        Decode(entry.value(), map[DecodeKey(entry.key())]);
}

LevelProgress DecodeProgress(const SaveJson::Input& json)
{
    const SaveJson::Input* level = SaveJson::Find(json, "LevelData");
    if (!level || level->is_null())
        throw SaveJson::Error("the level record is missing");

    LevelProgress progress;
    DecodeMap(json, "_aiBrokenPiece", progress._aiBrokenPiece);
    DecodeMap(json, "_playerBrokenPiece", progress._playerBrokenPiece);
    DecodeMap(json, "_aiMove", progress._aiMove);
    DecodeMap(json, "_allMove", progress._allMove);
    DecodeMap(json, "_playerMove", progress._playerMove);
    SaveJson::ReadMember(json, "ChessState", progress.ChessState);
    SaveJson::ReadMember(json, "Score", progress.Score);
    SaveJson::ReadMember(json, "LastFEN", progress.LastFEN);
    SaveJson::ReadMember(json, "Stars", progress.Stars);
    progress.LevelData = LevelFormat::FromJson(*level);
    SaveJson::ReadMember(json, "AITime", progress.AITime);
    SaveJson::ReadMember(json, "PlayerTime", progress.PlayerTime);
    SaveJson::ReadMember(json, "AIMove", progress.AIMove);
    SaveJson::ReadMember(json, "PlayerMove", progress.PlayerMove);
    SaveJson::ReadMember(json, "TimeType", progress.TimeType, LevelFormat::LastTimeType);
    SaveJson::ReadMember(json, "IsUnloked", progress.IsUnloked);
    SaveJson::ReadMember(json, "IsCustom", progress.IsCustom);
    return progress;
}

} // namespace

void LevelProgress::LevelComplete(const ILevelResult& result)
{
    Score = result.GetScore();
    Stars = result.GetStars();
}

QString LevelProgress::ToJson() const
{
    return SaveJson::Dump({{"_aiBrokenPiece", Encode(_aiBrokenPiece)},
                           {"_playerBrokenPiece", Encode(_playerBrokenPiece)},
                           {"_aiMove", Encode(_aiMove)},
                           {"_allMove", Encode(_allMove)},
                           {"_playerMove", Encode(_playerMove)},
                           {"ChessState", SaveJson::Text(ChessState)},
                           {"Score", Score},
                           {"LastFEN", SaveJson::Text(LastFEN)},
                           {"Stars", Stars},
                           {"LevelData", LevelData ? LevelFormat::ToJson(*LevelData) : SaveJson::Output()},
                           {"AITime", AITime},
                           {"PlayerTime", PlayerTime},
                           {"AIMove", AIMove},
                           {"PlayerMove", PlayerMove},
                           {"TimeType", TimeType},
                           {"IsStarted", IsStarted()},
                           {"IsFinished", IsFinished()},
                           {"IsUnloked", IsUnloked},
                           {"IsCustom", IsCustom}});
}

std::optional<LevelProgress> LevelProgress::FromJson(const QString& text, QString* fault)
{
    try {
        return DecodeProgress(SaveJson::Parse(text));
    } catch (const SaveJson::Error& error) {
        if (fault)
            *fault = error.what();
        return std::nullopt;
    }
}
