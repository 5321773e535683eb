#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "gameplay/match/LevelStart.h"
#include "platform/desktop/LocalConsentService.h"
#include "platform/ports/ILinks.h"
#include "platform/storage/Files.h"
#include "screens/levels/LevelItem.h"
#include "support/MatchPlayer.h"
#include "support/RealGame.h"
#include "support/RunLength.h"
#include "support/Wallet.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>

namespace {

/// Plays the real program with a real pointer. Where to click is learnt from a rehearsal in the harness.
class RealWindow : public testing::Test
{
protected:
    struct Puzzle
    {
        QString Link;
        int Number;
        QPoint From;
        QPoint To;
    };

    /// Rehearses the consent form, and so many mates in one that need no promotion.
    void Rehearse(std::size_t count)
    {
        GameHarness game;
        game.Options.WindowSize = RealGame::WindowSize;
        game.BindPorts = [&](Container& container) {
            container.Bind<LocalConsentService, IConsentService>(game.Options.Folders.Data);
        };
        game.Launch();
        game.Wait(1);
        accept = GameHarness::CentreOf(game.Get("ConsentForm/BtnAccept"));
        game.TapAt(accept);
        game.WaitForScene("Riddles");

        MatchPlayer player(game);
        const LevelList levels = LevelManager::Instance().LevelListAll;
        for (std::size_t position = 1; puzzles.size() < count; ++position) {
            const LevelData& level = levels.at(position);
            if (level.LevelType != LevelTargetEnum::OtherLight)
                continue;
            player.Open(level);
            if (const std::string mate = MatchPlayer::BestMove(); mate.size() == 4) {
                puzzles.push_back({QString("orlendo://open?id=level&number=%1").arg(position), level.LevelNumber,
                                   player.PointOf(mate.substr(0, 2)), player.PointOf(mate.substr(2))});
            }
        }
    }

    bool AcceptConsent(RealGame& game) const
    {
        return RealGame::Await([&] {
            game.Click(accept);
            return game.HasLogged("[DeepLink] UIBase");
        });
    }

    /// Repeats the mating move, from when the match is there until its win is on the disk or the time is up.
    bool Solve(RealGame& game, const Puzzle& puzzle, double seconds = 120) const
    {
        const auto isSolved = [&] {
            // Each screen logs the waiting link, and the game screen is the first to find it taken.
            if (game.HasLogged("[DeepLink] UIBase  = 0")) {
                game.Click(puzzle.From);
                game.Click(puzzle.To);
            }
            const auto save = Files::Read(folder.filePath(QString("Saves/%1.save").arg(puzzle.Number)));
            return save && LevelProgress::FromJson(*save).value().IsFinished();
        };
        return RealGame::Await(isSolved, seconds);
    }

    QTemporaryDir folder;
    QPoint accept;
    std::vector<Puzzle> puzzles;
};

int ColoursIn(const QImage& picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        colours.insert(picture.pixel(y % picture.width(), y));
    return static_cast<int>(colours.size());
}

} // namespace

TEST_F(RealWindow, AFirstStartDrawsWinsAPuzzleAndClosesCleanly)
{
    Rehearse(1);
    RealGame game(folder.path());

    game.Launch(puzzles.front().Link);
    ASSERT_TRUE(AcceptConsent(game)) << game.Log().toStdString();
    ASSERT_TRUE(Solve(game, puzzles.front())) << game.Log().toStdString();

    EXPECT_GT(ColoursIn(game.Screen()), 20);
    EXPECT_TRUE(game.Terminate());
    EXPECT_FALSE(game.Log().contains("qrc:")) << game.Log().toStdString();
}

// TAVRIN_KILLS makes it longer, and TAVRIN_SEED different.
TEST_F(RealWindow, KillingTheProgramLosesNothingThatWasSaved)
{
    // From the launch to a little after the reward has been paid.
    constexpr double LongestLife = 6;
    QRandomGenerator random(RunLength("TAVRIN_SEED", 1));
    Rehearse(RunLength("TAVRIN_KILLS", 2) + 1);
    RealGame game(folder.path(), /*usesOpenGL=*/false);
    game.Launch();
    ASSERT_TRUE(AcceptConsent(game));
    game.Kill();

    std::set<int> solved;
    for (const Puzzle& puzzle : puzzles) {
        game.Launch(puzzle.Link);
        if (solved.empty() ? Solve(game, puzzle) : Solve(game, puzzle, random.bounded(LongestLife))) {
            solved.insert(puzzle.Number);
            RealGame::Await([] { return false; }, random.bounded(LongestLife / 2));
        }
        game.Kill();

        GameHarness next;
        next.Options.Folders = AppFolders::Standard(folder.path());
        next.Start();
        for (const int number : solved)
            ASSERT_TRUE(LevelsStorage::Instance().LevelsProgress.at(number)->IsFinished()) << number;
        QDirIterator damaged(folder.path(), {"*.damaged*"}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_FALSE(damaged.hasNext()) << damaged.next().toStdString();
        // What a write that was cut off left beside its file.
        QDirIterator unfinished(folder.path(),
                                {"*.save.??????", "*.dat.??????", "*.bin.??????", "*.json.??????", "*.address.??????"},
                                QDir::Files, QDirIterator::Subdirectories);
        ASSERT_FALSE(unfinished.hasNext()) << unfinished.next().toStdString();
    }
    ASSERT_FALSE(solved.empty());
    RecordProperty("solved", static_cast<int>(solved.size()));
}

TEST_F(RealWindow, AKillRightAfterPayingKeysNeverLeavesTheLevelShut)
{
    constexpr int StartKeys = 6;
    // From the tap on "Open for 5" to the kill.
    constexpr double KillDelays[] = {0, 0.05, 0.15};
    Rehearse(0);
    int position = 0;
    QPoint payWithKeys;
    {
        GameHarness game;
        game.Options.WindowSize = RealGame::WindowSize;
        game.Start();
        const LevelList& levels = LevelManager::Instance().LevelListAll;
        position = static_cast<int>(std::ranges::find(levels.begin() + 1, levels.end(), true, &LevelData::Lock) -
                                    levels.begin());
        ASSERT_LT(position, std::ssize(levels));
        UserStorage::Instance().ModifyBoostType(UserStorage::UserBoostType::Key, StartKeys);
        Resolve<ILinks>().LinkActivated.Raise(QString("orlendo://open?id=level&number=%1").arg(position));
        game.Wait(2);
        payWithKeys = GameHarness::CentreOf(game.Get("BtnGetKey"));
    }
    const QString link = QString("orlendo://open?id=level&number=%1").arg(position);

    int paid = 0;
    for (const double delay : KillDelays) {
        SCOPED_TRACE(delay);
        QTemporaryDir data;
        RealGame game(data.path(), /*usesOpenGL=*/false);
        game.Launch();
        ASSERT_TRUE(AcceptConsent(game));
        game.Kill();
        int number = 0;
        {
            GameHarness wallet;
            wallet.Options.Folders = AppFolders::Standard(data.path());
            wallet.Start();
            UserStorage& user = UserStorage::Instance();
            user.ModifyBoostType(UserStorage::UserBoostType::Key, StartKeys - user.KeyCount());
            number = LevelManager::Instance().LevelListAll.at(position).LevelNumber;
        }
        const QString levelFile = data.filePath(QString("Saves/%1.save").arg(number));

        game.Launch(link);
        ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase"); }, 60));
        // Once the start has written what it writes, only the popup's answer changes the wallet.
        RealGame::Await([] { return false; }, 1);
        const QString userFile = data.filePath("Saves/UserData.dat");
        const auto walletBefore = Files::Read(userFile);
        const auto hasSaved = [&] { return QFile::exists(levelFile) || Files::Read(userFile) != walletBefore; };
        ASSERT_TRUE(RealGame::Await(
            [&] {
                game.Click(payWithKeys);
                return RealGame::Await(hasSaved, 0.5);
            },
            60))
            << game.Log().toStdString();
        RealGame::Await([] { return false; }, delay);
        game.Kill();

        GameHarness next;
        next.Options.Folders = AppFolders::Standard(data.path());
        next.Start();
        const LevelData& level = LevelManager::Instance().LevelListAll.at(position);
        if (UserStorage::Instance().KeyCount() != StartKeys) {
            ++paid;
            EXPECT_EQ(UserStorage::Instance().KeyCount(), StartKeys - 5);
            EXPECT_FALSE(LevelItem::IsLocked(level)) << "the keys are spent, so the level must be open";
        }
        EXPECT_EQ(LevelStart::RewardOf(level), RewardType::New) << "no game was played on it yet";
        if (LevelItem::IsLocked(level))
            continue;

        // The link starts the level afresh, which must leave it its first attempt.
        MatchPlayer player(next);
        const Wallet before = Wallet::Now();
        Resolve<ILinks>().LinkActivated.Raise(link);
        player.WaitForMatch();
        player.Win();
        next.WaitUntil([&] { return before.Gained().Energy > 0; }, 10);
    }
    EXPECT_GT(paid, 0) << "no kill came after the payment";
}
