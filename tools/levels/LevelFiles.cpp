#include "levels/LevelFiles.h"

#include "data/files/SaveJson.h"
#include "data/levels/LevelFormat.h"

namespace {

constexpr int PuzzleSecondsPerMove = 30;
constexpr int PuzzleSecondsPerGame = 3600;
constexpr int PuzzleStrength = 5;

} // namespace

LevelTargetEnum PuzzleCategory(int moves)
{
    return static_cast<LevelTargetEnum>(qToUnderlying(LevelTargetEnum::OtherLight) + moves - 1);
}

LevelData PuzzleRecord(const QString& fen, int moves, int levelNumber)
{
    return {.LevelNumber = levelNumber,
            .PlayerMove = moves,
            .TimeToStep = PuzzleSecondsPerMove,
            .TimeToGame = PuzzleSecondsPerGame,
            .PieceColor = qToUnderlying(fen.contains(" w ") ? GameTypeColor::White : GameTypeColor::Black),
            .ChessChessStrength = PuzzleStrength,
            .LevelType = PuzzleCategory(moves),
            .TimeType = TimeType::LimitCountMove,
            .FEN = fen,
            .WaitMove = true};
}

LevelList ReadPack(const QString& path)
{
    try {
        if (auto levels = Serializer::LoadFromStream<LevelList>(File::ReadAllBytes(path)))
            return std::move(*levels);
        throw Nrbf::Error("the stream holds nothing");
    } catch (const Nrbf::Error& error) {
        throw BuilderError(path + " is no level pack: " + error.what());
    }
}

LevelList ReadLevelsJson(const QString& path)
{
    try {
        const SaveJson::Input json = SaveJson::Parse(File::ReadAllText(path));
        LevelList levels;
        for (const SaveJson::Input& level : SaveJson::Array(json))
            levels.push_back(LevelFormat::FromJson(level));
        return levels;
    } catch (const SaveJson::Error& error) {
        throw BuilderError(path + " is no list of levels: " + error.what());
    }
}

void WriteLevelsJson(const QString& path, const LevelList& levels)
{
    SaveJson::Output json = SaveJson::Output::array();
    for (const LevelData& level : levels)
        json.push_back(LevelFormat::ToJson(level));
    File::WriteAllText(path, SaveJson::Dump(json));
}
