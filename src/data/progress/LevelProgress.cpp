/*
 * Converts a level's progress to the JSON text of a save file and back. ToJson first cuts a
 * progress with too many movements down to its newest ones, then encodes each map as an object
 * with decimal keys. FromJson runs the decoders, which report damage by throwing SaveJson::Error,
 * and turns that error into an empty answer. Captures refer to movements by their key in _allMove,
 * so whatever renumbers that map must shift both capture maps by the same amount.
 */
#include "data/progress/LevelProgress.h"

#include "data/files/SaveJson.h"
#include "data/levels/LevelFormat.h"
#include "data/levels/LevelResult.h"

#include <algorithm>
#include <charconv>

namespace {

// The map template below picks an Encode by the type of its values, so captures and movements each
// need an overload.
SaveJson::Output Encode(GameTypeEnum piece)
{
    return piece;
}

SaveJson::Output Encode(const MessageOnBoard& move)
{
    return {{"Type", move.Type()},   {"Move", SaveJson::Text(move.Move())}, {"Time", SaveJson::Text(move.Time())},
            {"Piece", move.Piece()}, {"Castling", move.Castling},           {"BrokenPiece", move.BrokenPiece}};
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
    // Through the constructor, as each of its parameters names a member; the capture is set afterwards.
    const MessageOnBoard defaults;
    // The locals start from a default move, so a value that ReadMember does not set stays at its
    // default.
    PlayerType type = defaults.Type();
    QString moved = defaults.Move();
    QString time = defaults.Time();
    GameTypeEnum piece = defaults.Piece();
    bool castling = defaults.Castling;
    SaveJson::ReadMember(json, "Type", type, PlayerType::AiMove);
    SaveJson::ReadMember(json, "Move", moved);
    SaveJson::ReadMember(json, "Time", time);
    SaveJson::ReadMember(json, "Piece", piece, GameTypeEnum::None);
    SaveJson::ReadMember(json, "Castling", castling);
    move = MessageOnBoard(type, moved, time, piece, castling);
    SaveJson::ReadMember(json, "BrokenPiece", move.BrokenPiece, GameTypeEnum::None);
}

int DecodeKey(const std::string& text)
{
    int key = 0;
    const char* end = text.data() + text.size();
    // Comparing the whole result demands that the text was used up and that no error occurred.
    // "12" passes, while "12a", an empty key and a number too large for int are refused. "-3"
    // passes too, and has to: captures of movements that were cut off have keys below 1.
    if (std::from_chars(text.data(), end, key) != std::from_chars_result{end, std::errc()})
        throw SaveJson::Error("a move's key is not a number");
    return key;
}

template <typename T>
void DecodeMap(const SaveJson::Input& object, const char* name, std::map<int, T>& map)
{
    // A map that is absent or null is read as empty, not as damage.
    const SaveJson::Input* json = SaveJson::Find(object, name);
    if (!json || json->is_null())
        return;
    // Checked before any entry is decoded, so an overfull map costs no further work. Exactly 2000
    // entries still pass.
    if (SaveJson::Object(*json).size() > LevelProgress::MostRecordedMoves)
        throw SaveJson::Error(std::string(name) + " holds more moves than a game can have");
    // Keys that differ as text but not as numbers, such as "1" and "01", share one element, and
    // the later entry wins.
    for (const auto& entry : json->items())
        Decode(entry.value(), map[DecodeKey(entry.key())]);
}

/// The map with every key moved down by `by`.
template <typename T>
std::map<int, T> Shifted(const std::map<int, T>& map, int by)
{
    std::map<int, T> shifted;
    // Taking the same amount off the keys keeps their order, so each one belongs at the end and
    // the hint spares a search.
    for (const auto& [key, value] : map)
        shifted.emplace_hint(shifted.end(), key - by, value);
    return shifted;
}

/// Keeps a side's newest movements but `dropped`, numbered from 0 again.
void KeepNewest(LevelProgress::Moves& side, std::ptrdiff_t dropped)
{
    // A side must lose at least its own excess. With 2100 movements and 40 dropped from the common
    // map, 100 go; a side within the bound loses just what was asked.
    dropped = std::max(dropped, std::ssize(side) - LevelProgress::MostRecordedMoves);
    // The inner limit keeps the iterator from running past the end when a side has fewer movements
    // than were dropped.
    side.erase(side.begin(), std::next(side.begin(), std::min(dropped, std::ssize(side))));
    LevelProgress::Moves renumbered;
    // The size before the insertion is the next free key, which gives 0, 1, 2 and so on without
    // gaps.
    for (auto& [key, move] : side)
        renumbered.emplace_hint(renumbered.end(), static_cast<int>(renumbered.size()), std::move(move));
    side = std::move(renumbered);
}

/// The progress with no more movements than a save may hold: the newest, numbered as though the game had begun with
/// the first of them. Play has no such bound, and a save that held more would not be read back. The position, the
/// score and the captures stay whole; the captures of the movements that go keep their keys below 1, so that the rows
/// of captured pieces still show them.
LevelProgress WithNewestMoves(LevelProgress progress)
{
    LevelProgress::Moves& all = progress._allMove;
    // Counted by side, so that the player's and the engine's own maps can lose the same movements
    // as the common one.
    std::map<PlayerType, std::ptrdiff_t> dropped;
    // A castling's rook goes with its king.
    const auto isRookOfDropped = [&] { return !dropped.empty() && all.begin()->second.Castling; };
    while (!all.empty() && (std::ssize(all) > LevelProgress::MostRecordedMoves || isRookOfDropped())) {
        // The side has to be read before the erase below destroys the entry.
        ++dropped[all.begin()->second.Type()];
        all.erase(all.begin());
    }
    // With keys 1 to 2003 and three movements dropped, the first key is 4 and everything moves
    // down by 3: key 4 becomes 1, and a capture at key 2 moves to -1. An empty map gives 1, which
    // means no shift.
    const int firstKey = all.empty() ? 1 : all.begin()->first;
    all = Shifted(all, firstKey - 1);
    progress._playerBrokenPiece = Shifted(progress._playerBrokenPiece, firstKey - 1);
    progress._aiBrokenPiece = Shifted(progress._aiBrokenPiece, firstKey - 1);
    // A side that lost nothing has no entry yet, and the lookup then supplies 0.
    KeepNewest(progress._playerMove, dropped[PlayerType::PlayerMove]);
    KeepNewest(progress._aiMove, dropped[PlayerType::AiMove]);
    return progress;
}

LevelProgress DecodeProgress(const SaveJson::Input& json)
{
    // Demanding the record up front means that a decoded progress has its LevelData, which the
    // storage's ReadSave uses without asking.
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

// IsFinished goes by a score above 0, so a result passed here has to carry one for the level to
// count as finished; LevelResult gives at least 10.
void LevelProgress::LevelComplete(const ILevelResult& result)
{
    Score = result.GetScore();
    Stars = result.GetStars();
}

QString LevelProgress::ToJson() const
{
    const auto isOver = [](const Moves& moves) { return std::ssize(moves) > MostRecordedMoves; };
    // The call on the shortened copy does not come back here, as WithNewestMoves brings these
    // three maps within the bound.
    if (isOver(_allMove) || isOver(_playerMove) || isOver(_aiMove))
        return WithNewestMoves(*this).ToJson();
    // IsStarted and IsFinished are written but not read back, as they follow from ChessState and
    // Score. A missing LevelData is written as null, which FromJson refuses, so the record has to
    // be set before saving.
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

// `fault` may be null, and it is left as it was when the text is read successfully. ReadSave
// relies on this for a message that it sets beforehand.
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
