/*
 * Checks what the game does at its start with files that an earlier run left in a bad state:
 * garbage, saves that are too long or too big, and temporary files of a write that was cut off.
 * Each test writes such files into the harness's data folder, starts or restarts the game so that
 * they are read, and then asks the storages, the folder or the played board for the outcome. The
 * files must be in place before that start, because the tests rely on it to load them.
 */
#include "chess/rules/ChessEngine.h"
#include "data/files/AppPath.h"
#include "data/files/File.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelPack.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"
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
    // The user's own file is garbage too, so these 50 coins cannot have been read from it.
    EXPECT_EQ(UserStorage::Instance().Coins(), 50);
}

namespace {

/// A level's save from a game that went on and on, in its folder. It stands at `position`, or else at the level's.
void WriteLongGame(GameHarness& game, int number, int moves, const QString& position = {})
{
    const LevelData& level = *LevelManager::Instance().FindLevel(number);
    LevelProgress progress;
    progress.LevelData = level;
    progress.LastFEN = position.isEmpty() ? level.FEN : position;
    progress.ChessState = QString::fromStdString(ChessEngine::FromFEN(progress.LastFEN.toStdString()).ToJson());
    for (int move = 1; move <= std::min(moves, LevelProgress::MostRecordedMoves); ++move) {
        // Sides alternate from move 1, and each side's own list counts from 0: moves 1 and 2 both
        // go to index 0, moves 3 and 4 to index 1.
        const auto side = static_cast<PlayerType>(move % 2 == 0);
        const MessageOnBoard entry(side, "a1-a2", "", GameTypeEnum::WhiteRook);
        progress._allMove[move] = entry;
        (side == PlayerType::PlayerMove ? progress._playerMove : progress._aiMove)[(move - 1) / 2] = entry;
    }
    // The game writes no more than a save may hold, so the rest are written by hand.
    QString text = progress.ToJson();
    // Each pass puts one more entry at the head of the object and leaves the searched key in front
    // of it, so the next pass finds its place again. With one move too many the loop runs once;
    // within the limit it does not run.
    for (int move = LevelProgress::MostRecordedMoves + 1; move <= moves; ++move)
        text.replace("\"_allMove\":{", QString("\"_allMove\":{\"%1\":{\"Move\":\"a1-a2\"},").arg(move));
    File::WriteAllText(game.DataPath("Saves/" + AppPath::SaveFileOf(number, false)), text);
}

} // namespace

TEST(SavedData, ALevelOpensWithAsManyMovesAsAGameCanHaveAndASaveWithMoreIsKeptAside)
{
    GameHarness game;
    game.Start();
    WriteLongGame(game, 5, LevelProgress::MostRecordedMoves);
    WriteLongGame(game, 6, LevelProgress::MostRecordedMoves + 1);
    WriteLongGame(game, 7, 1);
    // 5 << 20 is 5,242,880 spaces. White space after a JSON value is allowed, so this one-move
    // save still parses and has nothing but its size against it.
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

TEST(SavedData, AGameThatGoesOnPastWhatASaveHoldsKeepsItsPositionAndItsWinAtTheNextStart)
{
    struct Case
    {
        const char* Move;
        bool IsWin;
    };
    // The rook's a1a8 is mate, because the king on g8 is shut in by its own pawns on f7, g7 and
    // h7; e1e2 is a quiet move after which the game goes on.
    for (const auto& [move, isWin] : {Case{"a1a8", true}, Case{"e1e2", false}}) {
        SCOPED_TRACE(move);
        GameHarness game;
        MatchPlayer player(game);
        game.Start();
        const LevelData level = LevelManager::Instance().LevelListFree.front();
        WriteLongGame(game, level.LevelNumber, LevelProgress::MostRecordedMoves, "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1");
        game.Restart();
        player.Open(level);
        player.Play(move);
        BoardPlayer::Position position;
        if (isWin) {
            game.WaitUntil([] { return UIManager::Instance().GetTopPopup(); });
            EXPECT_TRUE(game.IsShown("WinRibbon"));
        } else {
            // The reply must be on the board before the position is noted, or it would differ from
            // the one restored later.
            player.WaitForTurn();
            position = player.PiecesOnScreen();
            player.Leave();
        }
        const int score = LevelsStorage::Instance().Score();
        game.Restart();

        const LevelProgressPtr progress = LevelsStorage::Instance().ProgressOf(level);
        EXPECT_FALSE(QFile::exists(game.DataPath(QString("Saves/%1.save.damaged").arg(level.LevelNumber))));
        EXPECT_EQ(progress->IsFinished(), isWin);
        EXPECT_EQ(LevelsStorage::Instance().Score(), score);
        // The save was full before this move, so the record stays at its limit although the game
        // went further.
        EXPECT_EQ(progress->_allMove.size(), LevelProgress::MostRecordedMoves);
        if (!isWin) {
            player.Open(level);
            EXPECT_EQ(player.PiecesOnScreen(), position);
        }
    }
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
