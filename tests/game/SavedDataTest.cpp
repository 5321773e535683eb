#include "chess/rules/ChessEngine.h"
#include "data/files/AppPath.h"
#include "data/files/File.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelPack.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "gameplay/match/MatchManager.h"
#include "support/GameHarness.h"
#include "support/MatchPlayer.h"

#include <gmock/gmock.h>

TEST(SavedData, TheGameStartsOnTheShippedLevelsWhenEveryFileOfItsOwnIsGarbage)
{
    GameHarness game;
    for (const char* name : {"UserData.dat", "list.save", "0.save", "Custom/0_custom.save", "Other/Levels.bin",
                             "Other/daily.bin", "Other/localization.bin", "Other/localization_en_US.bin"})
        File::WriteAllText(game.DataPath("Saves/") + name, "{\"garbage");
    game.Start();

    const LevelManager& catalogue = LevelManager::Instance();
    EXPECT_EQ(LevelPack::FindFault(catalogue.LevelListAll), std::nullopt);
    EXPECT_EQ(LevelPack::FindFault(catalogue.DailyData.DailyLevels), std::nullopt);
    EXPECT_EQ(UserStorage::Instance().Coins(), 50);
}

namespace {

/// A level's save from a game that went on and on, in its folder.
void WriteLongGame(GameHarness& game, int number, int moves)
{
    const LevelData& level = *LevelManager::Instance().FindLevel(number);
    LevelProgress progress;
    progress.LevelData = level;
    progress.LastFEN = level.FEN;
    progress.ChessState = QString::fromStdString(ChessEngine::FromFEN(level.FEN.toStdString()).ToJson());
    for (int move = 1; move <= moves; ++move) {
        const auto side = static_cast<PlayerType>(move % 2 == 0);
        const MessageOnBoard entry{.Type = side, .Move = "a1-a2", .Piece = GameTypeEnum::WhiteRook};
        progress._allMove[move] = entry;
        (side == PlayerType::PlayerMove ? progress._playerMove : progress._aiMove)[(move - 1) / 2] = entry;
    }
    File::WriteAllText(game.DataPath("Saves/" + AppPath::SaveFileOf(number, false)), progress.ToJson());
}

} // namespace

TEST(SavedData, ALevelOpensWithAsManyMovesAsAGameCanHaveAndASaveWithMoreIsKeptAside)
{
    GameHarness game;
    game.Start();
    WriteLongGame(game, 5, LevelProgress::MostRecordedMoves);
    WriteLongGame(game, 6, LevelProgress::MostRecordedMoves + 1);
    WriteLongGame(game, 7, 1);
    File::WriteAllText(game.DataPath("Saves/7.save"),
                       File::ReadAllText(game.DataPath("Saves/7.save")) + QString(5 << 20, ' '));
    game.Restart();

    for (const int number : {6, 7}) {
        EXPECT_TRUE(QFile::exists(game.DataPath(QString("Saves/%1.save.damaged").arg(number))));
        EXPECT_FALSE(LevelsStorage::Instance().FindProgress(number)->IsStarted());
    }
    MatchPlayer(game).Open(*LevelManager::Instance().FindLevel(5));
    EXPECT_EQ(MatchManager::Instance()->CountMove(), LevelProgress::MostRecordedMoves);
}

TEST(SavedData, TheTemporaryFilesOfACutOffSaveAreGoneAtTheNextStart)
{
    GameHarness game;
    const QStringList left{"Saves/5.save.AbCdEf", "Saves/UserData.dat.qWeRtY", "Saves/Custom/0_custom.save.XyZaBc",
                           "preferences.json.MnOpQr", "instance.address.StUvWx"};
    for (const QString& name : left)
        File::WriteAllText(game.DataPath(name), "{\"_allMove\":{");
    game.Start();

    for (const QString& name : left)
        EXPECT_FALSE(QFile::exists(game.DataPath(name))) << name.toStdString();
}
