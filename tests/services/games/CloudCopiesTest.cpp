/*
 * Checks how level progress travels between the local save files and a cloud copy, in both
 * directions. The first group of tests runs GameServiceManager against FakeSavedGames, whose
 * fields script failures and record what was opened and committed. The second group uses a
 * temporary folder as the cloud, named by the SavedGamesFolder setting. Transfers are finished
 * over several frames, so a test prepares both sides, signs in, steps the game and only then
 * compares scores, positions and files.
 */
#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "platform/storage/Configuration.h"
#include "platform/storage/Files.h"
#include "services/games/GameServiceManager.h"
#include "support/GameHarness.h"
#include "support/LogWatch.h"
#include "support/MatchPlayer.h"
#include "support/fakes/FakeSavedGames.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Answers from the cloud arrive over frames, so checks come only after this many steps. A new test
// that looks earlier may see a transfer half done.
constexpr int FramesToSettle = 20;
// The two positions are one move apart: the rook on a1 in the first stands on a8 in the second,
// with Black to move. LastFEN therefore tells which of two copies was kept.
constexpr const char* FirstFen = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
constexpr const char* OtherFen = "R5k1/5ppp/8/8/8/8/8/4K3 b - - 1 1";
/// The first of the medium levels, on which a win scores 40 and more: a light one scores only 10.
constexpr int RichLevel = 300;

// The level itself starts from FirstFen whatever is passed as fen, which goes into LastFEN alone.
// The custom flag is written to the level data and to the progress alike, so both agree unless a
// test changes one.
LevelProgress Progress(int number, int score, const QString& fen, bool isCustom = false)
{
    LevelProgress progress;
    progress.LevelData = {.LevelNumber = number,
                          .LevelType = isCustom ? LevelTargetEnum::Custom : LevelTargetEnum::OtherLight,
                          .FEN = FirstFen,
                          .IsCustom = isCustom};
    progress.Score = score;
    progress.LastFEN = fen;
    progress.IsCustom = isCustom;
    return progress;
}

LevelsStorage& Storage()
{
    return LevelsStorage::Instance();
}

GameServiceManager& Games()
{
    return GameServiceManager::Instance();
}

// The storage receives a shared copy, so a temporary may be passed and the caller's object stays
// as it was. LevelData is dereferenced and must hold a value, as it does in what Progress returns.
void Save(const LevelProgress& progress)
{
    Storage().UpdateLevelProgress(*progress.LevelData, std::make_shared<LevelProgress>(progress), {});
}

// Signing in also starts a sync, so whatever the sync is to find, locally or in the cloud, has to
// be in place before this call.
void SignIn(GameHarness& game)
{
    Games().Login();
    game.Step(FramesToSettle);
}

class CloudCopiesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The binding has to be set before Start, which builds the services on top of it.
        Game.BindPorts = [this](Container& container) { container.Provide<FakeSavedGames, ISavedGames>(Cloud); };
        Game.Start();
    }

    // Adds one copy together with its entry in the list. The whole list is written anew on each
    // call from the entries gathered so far, so earlier copies stay listed. Calling it twice for
    // one level replaces the content but lists the level twice.
    void PutInCloud(const LevelListItem& entry, const QString& content)
    {
        _list.push_back(entry);
        Cloud.Games[AppPath::SaveFileOf(entry.LevelNumber, entry.IsCustom)] = content.toUtf8();
        Cloud.Games["list.save"] = LevelListItem::ListToJson(_list).toUtf8();
    }

    Callback<bool> Record()
    {
        return {&Cloud, [this](bool answer) { Answers.push_back(answer); }};
    }

    void Send(const QString& fileName)
    {
        Games().SendSaveGame({AppPath::SavesPath(), fileName, true}, Record(), false);
    }

    // Declared before Game and so destroyed after it: the harness binds a reference to this object
    // and must not outlive it. It also keeps its contents when the game restarts, as a real cloud
    // would.
    FakeSavedGames Cloud;
    GameHarness Game;
    std::vector<bool> Answers;

private:
    std::vector<LevelListItem> _list;
};

} // namespace

// The upload asked for while signed out is answered with false at once, without a frame passing.
// After signing in, saving a level is enough to send it; no Send is needed.
TEST_F(CloudCopiesTest, AFirstSaveSendsTheListAndThenTheSameBytesAsTheFile)
{
    Send("list.save");
    EXPECT_THAT(Answers, ElementsAre(false)) << "signed out";

    SignIn(Game);
    Save(Progress(3, 10, FirstFen));
    Game.Step(FramesToSettle);

    EXPECT_THAT(Cloud.Committed, ElementsAre("list.save", "3.save"));
    EXPECT_EQ(Cloud.Games["3.save"], Files::Read(AppPath::SavesPath() + "3.save"));
}

// All three requests are made before a frame passes, so the two for the list can join: one commit,
// two answers of true. The third names a file that does not exist and gets false. The order of the
// answers is left open.
TEST_F(CloudCopiesTest, LikeUploadsAreMergedAndEachCallerIsAnsweredOnce)
{
    SignIn(Game);
    Send("list.save");
    Send("list.save");
    Send("missing.save");
    Game.Step(FramesToSettle);

    EXPECT_THAT(Cloud.Committed, ElementsAre("list.save"));
    EXPECT_THAT(Answers, testing::UnorderedElementsAre(true, true, false));
}

TEST_F(CloudCopiesTest, AnOpeningAnsweredTwiceIsTakenOnce)
{
    SignIn(Game);
    Cloud.Games["list.save"] = "[]";
    // The fake now answers each opening twice. Acting on both answers would show up as a second
    // commit or a second entry in Answers.
    Cloud.OpenAnswers = 2;
    Send("list.save");
    Games().LoadSaveGame({});
    Game.Step(FramesToSettle);

    EXPECT_THAT(Cloud.Committed, ElementsAre("list.save"));
    EXPECT_THAT(Answers, ElementsAre(true));
}

TEST_F(CloudCopiesTest, AnUploadThatFailsSaysSoAfterAFewAttempts)
{
    SignIn(Game);
    Cloud.IsFull = true;
    Send("list.save");
    Game.Step(FramesToSettle);

    // Openings made so far are forgotten, so the count of 3 below covers only the attempts of the
    // second upload.
    Cloud.Opened.clear();
    Cloud.Unopenable = {"list.save"};
    Send("list.save");
    Game.Step(FramesToSettle);

    EXPECT_THAT(Answers, ElementsAre(false, false));
    EXPECT_EQ(Cloud.Opened.size(), 3);
}

TEST_F(CloudCopiesTest, AReadThatFailsIsLoggedWithTheServicesStatusAndReplacesNothing)
{
    Resolve<Configuration>().Development = true;
    const LogWatch log;
    PutInCloud({RichLevel, false, OtherFen}, Progress(RichLevel, 40, OtherFen).ToJson());
    // The copy can still be found through the list, but reading it fails. Its score of 40 must
    // then leave the local 0 alone.
    Cloud.Unreadable = {AppPath::SaveFileOf(RichLevel, false)};
    SignIn(Game);

    EXPECT_TRUE(
        log.Contains("[SyncCloud] Save File Path ERROR = " + AppPath::SavesPath() + "300.save  :   TimeoutError"));
    EXPECT_TRUE(log.Contains("[SyncCloud] ReadSave status = Success")) << "the list was read";
    EXPECT_EQ(Storage().FindProgress(RichLevel)->Score, 0);
}

// The higher score wins, whichever side it is on, and the winner ends up on both sides. With no
// win on either side, the position from the cloud is taken.
TEST_F(CloudCopiesTest, ASyncNeverCostsAWin)
{
    struct Case
    {
        const char* What;
        int LocalScore;
        const char* LocalFen;
        int CloudScore;
        int Score;
        const char* Fen;
    };
    // The list entries carry a position but no score. In the last case the position is the same on
    // both sides, so only the copy itself reveals the 40 points.
    const std::vector<Case> cases = {
        {"a win against an unsolved copy", 30, FirstFen, 0, 30, FirstFen},
        {"a win against a lower one", 30, FirstFen, 20, 30, FirstFen},
        {"a win against a higher one", 30, FirstFen, 40, 40, OtherFen},
        {"two unfinished games", 0, FirstFen, 0, 0, OtherFen},
        {"a level never played here", 0, nullptr, 0, 0, OtherFen},
        {"a win that the list does not show", 0, OtherFen, 40, 40, OtherFen},
    };
    // Each case has a level of its own, from 300 for the first to 305 for the last, and the later
    // loops count the same way. The local saves are made before signing in, so that they meet the
    // cloud copies in the sync instead of being sent over them.
    for (int number = RichLevel; const Case& each : cases) {
        if (each.LocalFen)
            Save(Progress(number, each.LocalScore, each.LocalFen));
        PutInCloud({number, false, OtherFen}, Progress(number, each.CloudScore, OtherFen).ToJson());
        ++number;
    }
    SignIn(Game);

    for (int number = RichLevel; const Case& each : cases) {
        EXPECT_EQ(Storage().FindProgress(number)->Score, each.Score) << each.What;
        EXPECT_EQ(Storage().FindProgress(number)->LastFEN, each.Fen) << each.What;
        // The cloud is compared as well: in the first case its 0 must have been replaced by the
        // local 30.
        EXPECT_EQ(LevelProgress::FromJson(Cloud.Games[AppPath::SaveFileOf(number, false)])->Score, each.Score)
            << each.What;
        ++number;
    }

    // This single call is answered twice through the same callback, which is why Answers ends with
    // two entries.
    Games().LoadSaveGame(Record());
    Game.Step(FramesToSettle);
    EXPECT_THAT(Answers, ElementsAre(false, true)) << "a second sync replaces nothing, but has downloaded levels";
    for (int number = RichLevel; const Case& each : cases)
        EXPECT_EQ(Storage().FindProgress(number++)->Score, each.Score) << each.What;
}

// Neither side has a win here, so the cloud's position would normally be taken. Moves that have
// not been sent yet are the exception, until they have reached the cloud.
TEST_F(CloudCopiesTest, ASyncDoesNotTakeBackTheMovesThatWereSavedOnClosing)
{
    SignIn(Game);
    LevelData level = LevelManager::Instance().LevelListFree.front();
    // The position is replaced by a pawn ending in which a2a4 is a legal first move.
    level.FEN = "4k3/7p/8/8/8/8/P7/4K3 w - - 0 1";
    level.PieceColor = 1;
    MatchPlayer player(Game);
    player.Open(level);
    player.Play("a2a4");
    player.WaitForTurn();
    const QString reached = Storage().ProgressOf(level)->LastFEN;

    // Nothing signs in by hand after the restart, and still the cloud copy has to match the local
    // file.
    Game.Restart();
    Game.Step(FramesToSettle);

    const QString name = AppPath::SaveFileOf(level.LevelNumber, false);
    EXPECT_EQ(Storage().ProgressOf(level)->LastFEN, reached);
    EXPECT_EQ(Cloud.Games[name], Files::Read(AppPath::SavesPath() + name));

    PutInCloud({level.LevelNumber, false, OtherFen}, Progress(level.LevelNumber, 0, OtherFen).ToJson());
    SignIn(Game);
    EXPECT_EQ(Storage().ProgressOf(level)->LastFEN, OtherFen) << "once sent, it follows other devices again";
}

// Of all the copies only level 5 and custom level 5 are taken. The others have a negative number,
// broken or empty text, another number inside than in the name, a score that a light level cannot
// give (20, 15 or -10 where a win gives 10), a wrong custom flag, an unplayable position, or
// cannot be opened.
TEST_F(CloudCopiesTest, ASyncTakesOnlyTheGoodCopiesOfTheLevelsThatTheirNamesGive)
{
    Save(Progress(0, 0, FirstFen, true));
    PutInCloud({-1, false}, Progress(-1, 10, OtherFen).ToJson());
    PutInCloud({1, false, OtherFen}, "{\"Score\":");
    PutInCloud({2, false, OtherFen}, Progress(999'999, 10, OtherFen).ToJson());
    PutInCloud({3, false, OtherFen}, "");
    PutInCloud({4, false, OtherFen}, Progress(4, 10, OtherFen).ToJson());
    PutInCloud({5, false, OtherFen}, Progress(5, 10, OtherFen).ToJson());
    PutInCloud({6, false, OtherFen}, Progress(6, 20, OtherFen).ToJson());
    PutInCloud({7, false, OtherFen}, Progress(7, 15, OtherFen).ToJson());
    PutInCloud({8, false, OtherFen}, Progress(8, -10, OtherFen).ToJson());
    // This copy is well formed, but custom level 0 already exists locally and keeps its FirstFen.
    PutInCloud({0, true, OtherFen}, Progress(0, 0, OtherFen, true).ToJson());
    PutInCloud({1, true, OtherFen}, Progress(12, 0, OtherFen, true).ToJson());
    PutInCloud({2, true, OtherFen}, Progress(2, 0, OtherFen).ToJson());
    PutInCloud({3, true, OtherFen}, Progress(-7, 0, OtherFen, true).ToJson());
    LevelProgress unplayable = Progress(4, 0, OtherFen, true);
    unplayable.LevelData->FEN = "8/8 w";
    PutInCloud({4, true, OtherFen}, unplayable.ToJson());
    PutInCloud({5, true, OtherFen}, Progress(5, 10, OtherFen, true).ToJson());
    Cloud.Unopenable = {"4.save"};
    SignIn(Game);

    // The trailing star in the pattern also finds leftovers with a suffix after ".save", so a
    // rejected copy may not leave even a partial file behind.
    EXPECT_THAT(QDir(AppPath::SavesPath()).entryList({"*.save*"}), ElementsAre("5.save", "list.save"));
    EXPECT_THAT(QDir(AppPath::SavesCustomPath()).entryList(QDir::Files), ElementsAre("0_custom.save", "5_custom.save"));
    EXPECT_EQ(Storage().FindCustomProgress(0)->LastFEN, FirstFen);
    EXPECT_TRUE(Storage().FindProgress(5)->IsFinished());
}

// Each harness is stopped before the other starts, because Storage() and Games() reach one
// instance and not one per harness. The scores add up over three runs: 10 and 20 from the first
// installation make 30, and 40 from the second makes 70.
TEST(SharedSavedGames, CarryProgressBetweenTwoInstallations)
{
    const QTemporaryDir shared;
    GameHarness first;
    GameHarness second;
    first.Options.Settings.SavedGamesFolder = second.Options.Settings.SavedGamesFolder = shared.path();

    first.Start();
    Save(Progress(RichLevel, 10, OtherFen));
    Save(Progress(0, 0, FirstFen, true));
    SignIn(first);
    Save(Progress(RichLevel + 1, 20, OtherFen));
    Save(Progress(1, 0, FirstFen, true));
    first.Step(FramesToSettle);
    // Custom level 1 has had its frames to be sent before it is deleted, so its absence in the
    // second installation shows that deletions are carried over too.
    Storage().DeleteCustomLevelProgress(Storage().FindCustomProgress(1));
    first.Step(FramesToSettle);
    first.Stop();

    second.Start();
    SignIn(second);
    EXPECT_EQ(Storage().Score(), 30) << "also what was solved before signing in";
    EXPECT_TRUE(Storage().FindCustomProgress(0));
    EXPECT_FALSE(Storage().FindCustomProgress(1));
    EXPECT_FALSE(QFile::exists(shared.filePath("UserData.dat")));
    Save(Progress(RichLevel + 2, 40, OtherFen));
    second.Step(FramesToSettle);
    second.Stop();

    first.Start();
    SignIn(first);
    EXPECT_EQ(Storage().Score(), 70);
}

// Writing through a link would change the victim file outside the folder. The links have to be
// replaced by regular files with the game's own content.
TEST(SharedSavedGames, AreNeverWrittenOrReadThroughALink)
{
    const QTemporaryDir shared;
    const QTemporaryDir home;
    const QString victim = home.filePath("victim");
    ASSERT_TRUE(Files::WriteAtomically(victim, "mine"));
    for (const char* name : {"5.save", "list.save"})
        ASSERT_TRUE(QFile::link(victim, shared.filePath(name)));
    GameHarness game;
    game.Options.Settings.SavedGamesFolder = shared.path();
    game.Start();
    SignIn(game);

    MatchPlayer(game).Open(*LevelManager::Instance().FindLevel(5));
    game.Step(FramesToSettle);

    EXPECT_EQ(Files::Read(victim), "mine");
    for (const char* name : {"5.save", "list.save"}) {
        EXPECT_FALSE(QFileInfo(shared.filePath(name)).isSymLink()) << name;
        EXPECT_EQ(Files::Read(shared.filePath(name)), Files::Read(AppPath::SavesPath() + name)) << name;
    }
}

// The names are those of complete files plus a random-looking suffix, and the text breaks off in
// the middle. They go at sign-in; before that the folder is left untouched and still counts three
// files.
TEST(SharedSavedGames, LoseWhatCutOffCopiesLeftOnceTheFolderIsUsed)
{
    const QTemporaryDir shared;
    const QStringList left{"5.save.AbCdEf", "list.save.qWeRtY", "Player.json.XyZaBc"};
    for (const QString& name : left)
        ASSERT_TRUE(Files::WriteAtomically(shared.filePath(name), "{\"_allMove\":{"));
    GameHarness game;
    game.Options.Settings.SavedGamesFolder = shared.path();
    game.Start();
    game.Step(FramesToSettle);
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files).size(), left.size()) << "not signed in, not used";

    SignIn(game);
    for (const QString& name : left)
        EXPECT_FALSE(QFile::exists(shared.filePath(name))) << name.toStdString();
}

TEST(SharedSavedGames, AreTakenOnlyForTheLevelThatTheirNameGivesAndWithAScoreThatItCanGive)
{
    const QTemporaryDir shared;
    LevelProgress endless = Progress(6, 0, OtherFen);
    // Fills the record exactly to its limit with keys from 1 on, which leaves "0" free for the
    // extra movement inserted into the text below.
    for (int move = 1; move <= LevelProgress::MostRecordedMoves; ++move)
        endless._allMove[move] = MessageOnBoard(PlayerType::PlayerMove, "a1-a8");
    // Only the last copy, 40 points for level 301, is acceptable. The first is stored as level
    // 1000 but holds level 3, the next two have scores out of reach for their levels, and the
    // fourth gets one movement too many.
    const std::vector<std::pair<LevelListItem, LevelProgress>> copies{
        {{1000, false, OtherFen}, Progress(3, 0, OtherFen)},
        {{4, false, OtherFen}, Progress(4, std::numeric_limits<int>::max(), OtherFen)},
        {{RichLevel, false, OtherFen}, Progress(RichLevel, 100, OtherFen)},
        {{6, false, OtherFen}, endless},
        {{RichLevel + 1, false, OtherFen}, Progress(RichLevel + 1, 40, OtherFen)},
    };
    std::vector<LevelListItem> list;
    for (const auto& [entry, progress] : copies) {
        list.push_back(entry);
        QString text = progress.ToJson();
        // The game writes no more movements than a save may hold, so the one too many is added by hand.
        if (std::ssize(progress._allMove) == LevelProgress::MostRecordedMoves)
            text.replace("\"_allMove\":{", "\"_allMove\":{\"0\":{\"Move\":\"a1-a8\"},");
        ASSERT_TRUE(
            Files::WriteAtomically(shared.filePath(AppPath::SaveFileOf(entry.LevelNumber, false)), text.toUtf8()));
    }
    ASSERT_TRUE(Files::WriteAtomically(shared.filePath("list.save"), LevelListItem::ListToJson(list).toUtf8()));
    GameHarness game;
    game.Options.Settings.SavedGamesFolder = shared.path();
    game.Start();
    SignIn(game);

    EXPECT_THAT(QDir(AppPath::SavesPath()).entryList({"*.save*"}),
                ElementsAre(AppPath::SaveFileOf(RichLevel + 1, false), "list.save"));
    EXPECT_EQ(Storage().Score(), 40);
}
