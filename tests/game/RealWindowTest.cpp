/*
 * Plays the real program in its own process, mostly to kill it or deny it the disk at a chosen
 * moment and then see what its folder still holds. Each test first rehearses in the harness to
 * learn the points to click and the links to open. The real run clicks those points and follows
 * the program through its log and its save files. What was kept is then read from the files or by
 * a new harness started on the same folder. Rehearsal and real run need the same window size, or
 * the clicks would miss.
 */
#include "data/files/AppPath.h"
#include "data/files/Serializer.h"
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/settings/PreferencesKeys.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/LevelStart.h"
#include "gameplay/match/MatchManager.h"
#include "platform/desktop/LocalConsentService.h"
#include "platform/ports/ILinks.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "screens/calendar/DailyPuzzle.h"
#include "screens/levels/LevelItem.h"
#include "support/MatchPlayer.h"
#include "support/RealGame.h"
#include "support/RunLength.h"
#include "support/SmallDisk.h"
#include "support/Wallet.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

namespace {

/// Plays the real program with a real pointer. Where to click is learnt from a rehearsal in the harness.
class RealWindow : public testing::Test
{
protected:
    // What a real run takes from a rehearsed match. Number names the level's save file, and From
    // and To are the two clicks of the winning move. Link stays empty for the daily puzzle, which
    // is reached by clicks from the menu.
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
        // The form appears in the rehearsal because the desktop's own consent service is bound
        // here, on the harness's data folder. It has to be set before the launch.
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
        // With a count of 0 the loop does not run, and the consent button is all that is learnt.
        // The search begins at index 1, and this index, not the level's number, is what a link
        // carries.
        for (std::size_t position = 1; puzzles.size() < count; ++position) {
            const LevelData& level = levels.at(position);
            if (level.LevelType != LevelTargetEnum::OtherLight)
                continue;
            player.Open(level);
            // A move such as "a8a1" has four characters. A promotion adds a fifth, and two clicks
            // would not be enough to play it.
            if (const std::string mate = MatchPlayer::BestMove(); mate.size() == 4) {
                puzzles.push_back({QString("orlendo://open?id=level&number=%1").arg(position), level.LevelNumber,
                                   player.PointOf(mate.substr(0, 2)), player.PointOf(mate.substr(2))});
            }
        }
    }

    // Clicks at each poll, because the form may not be up yet at the first one. A logged link
    // shows that a screen has started behind it. Gives false when the time runs out.
    bool AcceptConsent(RealGame& game) const
    {
        return RealGame::Await([&] {
            game.Click(accept);
            return game.HasLogged("[DeepLink] UIBase");
        });
    }

    /// The first start of a new folder: the consent is given, and the program is killed once the menu is there.
    bool StartOnceAndKill(RealGame& game) const
    {
        game.Launch();
        const bool isAccepted = AcceptConsent(game);
        // Killed even if the consent was not taken, so the caller finds no process running in
        // either case.
        game.Kill();
        return isAccepted;
    }

    /// Repeats the mating move, from when the match is there until its win is on the disk or the time is up.
    bool Solve(RealGame& game, const Puzzle& puzzle, double seconds = 120) const
    {
        const auto isSolved = [&] {
            // Each screen logs the waiting link, and the game screen is the first to find it taken.
            if (game.HasLogged("[DeepLink] UIBase  = 0")) {
                // A pair of clicks that comes too early is lost, so both are repeated at each poll
                // until the win is found.
                game.Click(puzzle.From);
                game.Click(puzzle.To);
            }
            const auto save = Files::Read(folder.filePath(QString("Saves/%1.save").arg(puzzle.Number)));
            // A missing save means not solved yet. One that cannot be parsed makes value() throw,
            // so a half-written file fails the test instead of being waited for.
            return save && LevelProgress::FromJson(*save).value().IsFinished();
        };
        return RealGame::Await(isSolved, seconds);
    }

    /// Makes every daily puzzle a mate in one, as a downloaded list that each folder gets, and rehearses the way from
    /// the menu to today's.
    Puzzle RehearseDaily()
    {
        GameHarness game;
        game.Options.WindowSize = RealGame::WindowSize;
        // The harness has a clock of its own. It is set to the real date because the program will
        // show the real month and day.
        game.Clock.Set(QDateTime::currentDateTime());
        game.Start();
        QStringList& list = LevelManager::Instance().DailyData.DailyLevels;
        // Black mates with a8a1: the rook comes down the open file, and the king on g1 is shut in
        // by its own pawns on f2, g2 and h2. Filling the whole list makes it the puzzle of
        // whatever day the test runs on.
        list.fill("r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1");
        dailyList = Serializer::SaveToBytes(list);

        dailyButton = GameHarness::CentreOf(game.Get("BtnDaily"));
        game.Tap("BtnDaily");
        game.Step(4);
        // The calendar's cells are named A00, A01 and so on, and those before the first of the
        // month are disabled. The first enabled cell is therefore day 1.
        QQuickItem* cell = &game.Get("A00");
        for (int index = 1; !cell->isEnabled(); ++index)
            cell = &game.Get(QString("A%1").arg(index, 2, 10, QChar('0')));
        const int first = cell->objectName().mid(1).toInt();
        // If the first of the month is in A03, the 10th is in A12, as 3 + 10 - 1 = 12. The number
        // is padded to two digits to match the cells' names.
        const QString today = QString("A%1").arg(first + QDate::currentDate().day() - 1, 2, 10, QChar('0'));
        dayCell = GameHarness::CentreOf(game.Get(today));
        game.Tap(today);
        playDaily = GameHarness::CentreOf(game.Get("BtnPlayDaily"));
        game.Tap("BtnPlayDaily");
        MatchPlayer player(game);
        player.WaitForMatch();
        const Wallet before = Wallet::Now();
        player.Play("a8a1");
        // Long enough for the result to show, and for the last icon to land.
        game.Wait(7);
        EXPECT_TRUE(game.IsShown("PopupWinLose"));
        // The prize is measured here and not written down as a number, so the test follows
        // whatever reward the day pays.
        dailyPrize = before.Gained();
        return {{}, GameManager::Instance()->LevelData().LevelNumber, player.PointOf("a8"), player.PointOf("a1")};
    }

    /// Plays the mating move from the start of the match, and answers whether the program has taken it.
    static bool Mate(RealGame& game, const Puzzle& puzzle)
    {
        // Clicks again every half second until the move is logged, as the board may not be ready
        // at first. It then stops at once, so a delay that the caller adds counts from about the
        // moment of the move.
        return RealGame::Await([&] {
            game.Click(puzzle.From);
            game.Click(puzzle.To);
            return RealGame::Await([&] { return game.HasLogged("PlayerMove move:"); }, 0.5);
        });
    }

    // The program must not be running on this folder. The harness is gone again on return, so the
    // program can be launched next.
    static Wallet WalletIn(const QString& folder)
    {
        GameHarness game;
        game.Options.Folders = AppFolders::Standard(folder);
        game.Start();
        return Wallet::Now();
    }

    QTemporaryDir folder;
    // This and the three points below are places in the window: accept comes from Rehearse, the
    // others from RehearseDaily.
    QPoint accept;
    std::vector<Puzzle> puzzles;
    QPoint dailyButton;
    QPoint dayCell;
    QPoint playDaily;
    // The bytes of the downloaded list, to be written into a test's data folder before the program
    // is launched there.
    QByteArray dailyList;
    Wallet dailyPrize;
};

/// Lays a read-only view of a folder over it while it lives, as a change of its rights would for a player who is not
/// the system's administrator.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path) : _path(std::move(path))
    {
        // Bound onto itself, the folder becomes a mount of its own, which the next command can
        // make read-only without touching the rest of the disk. The two results are kept apart, so
        // a mount that could not be made read-only is still taken away.
        _isMounted = QProcess::execute("mount", {"--bind", _path, _path}) == 0;
        _isReadOnly = _isMounted && QProcess::execute("mount", {"-o", "remount,bind,ro", _path}) == 0;
    }
    // A copy would unmount the same folder a second time.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { Lift(); }

    bool IsReadOnly() const { return _isReadOnly; }
    // True when the folder can be written again, also if nothing was mounted. The exchange clears
    // the flag first, so the destructor does not run umount again after an earlier call.
    bool Lift()
    {
        if (std::exchange(_isMounted, false))
            _isReadOnly = QProcess::execute("umount", {_path}) != 0;
        return !_isReadOnly;
    }

private:
    QString _path;
    bool _isMounted = false;
    bool _isReadOnly = false;
};

// Reads one pixel in each row, along a diagonal that starts again at the left edge: in a picture
// 400 wide, row 450 is read at column 50. An empty picture gives 0, as the loop and its division
// by the width are not reached.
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

    // A blank window has one colour or very few, so this many show that a scene was really drawn.
    EXPECT_GT(ColoursIn(game.Screen()), 20);
    EXPECT_TRUE(game.Terminate());
    // QML warnings name their source by its qrc: address. The log is searched after the end, so
    // that warnings from closing down count too.
    EXPECT_FALSE(game.Log().contains("qrc:")) << game.Log().toStdString();
}

// TAVRIN_KILLS makes it longer, and TAVRIN_SEED different.
TEST_F(RealWindow, KillingTheProgramLosesNothingThatWasSaved)
{
    // From the launch to a little after the reward has been paid.
    constexpr double LongestLife = 6;
    QRandomGenerator random(RunLength("TAVRIN_SEED", 1));
    // One puzzle more than the kills asked for, because the first is there to be won: with 2
    // kills, 3 puzzles are rehearsed.
    Rehearse(RunLength("TAVRIN_KILLS", 2) + 1);
    RealGame game(folder.path(), /*usesOpenGL=*/false);
    ASSERT_TRUE(StartOnceAndKill(game));

    std::set<int> solved;
    for (const Puzzle& puzzle : puzzles) {
        game.Launch(puzzle.Link);
        // Until a first win is on the disk, Solve has its full time, so that there is something to
        // lose. After that it gets less than six seconds at random, and the kill may fall in the
        // loading, in the match or in the saving.
        if (solved.empty() ? Solve(game, puzzle) : Solve(game, puzzle, random.bounded(LongestLife))) {
            solved.insert(puzzle.Number);
            // A condition that stays false turns Await into a plain pause. This one, of up to
            // three seconds, lets the kill fall before, during or after the paying of the reward.
            RealGame::Await([] { return false; }, random.bounded(LongestLife / 2));
        }
        game.Kill();

        // Lives to the end of this round, so it has let go of the folder before the program is
        // launched on it again.
        GameHarness next;
        next.Options.Folders = AppFolders::Standard(folder.path());
        next.Start();
        // Looks at the wins of the earlier rounds as well, since a later kill must not harm them
        // either.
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
    // The number of wins depends on timing, so it goes into the test's report and is not compared
    // with anything.
    RecordProperty("solved", static_cast<int>(solved.size()));
}

TEST_F(RealWindow, AKillRightAfterPayingKeysNeverLeavesTheLevelShut)
{
    // One key more than the price of 5: a paid wallet holds 1 key, an unpaid one 6, and a second
    // payment is out of reach.
    constexpr int StartKeys = 6;
    // From the tap on "Open for 5" to the kill.
    constexpr double KillDelays[] = {0, 0.05, 0.15};
    Rehearse(0);
    int position = 0;
    QPoint payWithKeys;
    {
        // This harness finds the first locked level and follows its link to learn where the button
        // for paying with keys is.
        GameHarness game;
        game.Options.WindowSize = RealGame::WindowSize;
        game.Start();
        const LevelList& levels = LevelManager::Instance().LevelListAll;
        // The search skips index 0 but the distance is taken from the very beginning, so the
        // result is the index that a link needs. It equals the size of the list if no level is
        // locked.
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
        ASSERT_TRUE(StartOnceAndKill(game));
        int number = 0;
        {
            // Lives only inside these braces, so that its changes are in the folder and it is gone
            // before the program starts.
            GameHarness wallet;
            wallet.Options.Folders = AppFolders::Standard(data.path());
            wallet.Start();
            UserStorage& user = UserStorage::Instance();
            // Adds the difference, so the wallet holds exactly six keys whatever the first start
            // gave: with 2 there, 4 are added.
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
        // Whichever file changes first ends the wait, the level's save or the wallet. The kill can
        // thus fall between the two writes, which is the moment this test is after.
        const auto hasSaved = [&] { return QFile::exists(levelFile) || Files::Read(userFile) != walletBefore; };
        ASSERT_TRUE(RealGame::Await(
            [&] {
                game.Click(payWithKeys);
                // The button is clicked again only after half a second without a change on the
                // disk.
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
        // Both outcomes of a kill are allowed: the six keys are still there, or five are gone and
        // the level is open.
        if (UserStorage::Instance().KeyCount() != StartKeys) {
            ++paid;
            EXPECT_EQ(UserStorage::Instance().KeyCount(), StartKeys - 5);
            EXPECT_FALSE(LevelItem::IsLocked(level)) << "the keys are spent, so the level must be open";
        }
        EXPECT_EQ(LevelStart::RewardOf(level), RewardType::New) << "no game was played on it yet";
        // Still locked means that nothing was bought, so there is no match to play in this round.
        if (LevelItem::IsLocked(level))
            continue;

        // The link starts the level afresh, which must leave it its first attempt.
        MatchPlayer player(next);
        const Wallet before = Wallet::Now();
        Resolve<ILinks>().LinkActivated.Raise(link);
        player.WaitForMatch();
        player.Win();
        // Energy gained by this win shows that the level, bought before the kill, still pays for
        // its first solution.
        next.WaitUntil([&] { return before.Gained().Energy > 0; }, 10);
    }
    // If each kill had come too early, the checks above would have passed without testing a
    // payment.
    EXPECT_GT(paid, 0) << "no kill came after the payment";
}

TEST_F(RealWindow, AWinThatTheDiskRefusedIsWrittenAtAnOrderlyEnd)
{
    // The two ways to have the save refused: a disk without room, or a read-only mount over the
    // folder of the saves.
    enum class Fault
    {
        FullDisk,
        ReadOnlySaves
    };
    // Either the player leaves through the menu's own dialog, or the process is asked to end while
    // the match is still up.
    enum class End
    {
        QuitDialog,
        Terminate
    };
    struct Case
    {
        Fault Cause;
        End Ending;
        bool HasRoomAtTheEnd;
    };
    // In the first three cases the fault is lifted before the end, and the win must be written. In
    // the last one the disk stays full, so the win is lost and the log has to say so.
    constexpr Case Cases[] = {{Fault::FullDisk, End::QuitDialog, true},
                              {Fault::FullDisk, End::Terminate, true},
                              {Fault::ReadOnlySaves, End::Terminate, true},
                              {Fault::FullDisk, End::Terminate, false}};
    // As it was found: a disk of this size with this much room.
    constexpr int DiskKilobytes = 256;
    // Left free for the second launch. The rest is taken only once the match is open, so it is the
    // win that is refused and not the start.
    constexpr int FreeKilobytes = 8;
    Rehearse(1);
    const Puzzle& puzzle = puzzles.front();
    QPoint quit;
    {
        GameHarness menu;
        menu.Options.WindowSize = RealGame::WindowSize;
        menu.Start();
        menu.PressBack();
        // Going back in the menu opens the dialog that asks about quitting, and BtnCancel is the
        // button in it that ends the game.
        quit = GameHarness::CentreOf(menu.Get("BtnCancel"));
    }

    for (const Case& each : Cases) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(each.Cause) << ", end "
                                        << static_cast<int>(each.Ending) << ", room " << each.HasRoomAtTheEnd);
        SmallDisk disk(DiskKilobytes);
        if (!disk.IsMounted())
            GTEST_SKIP() << "no small disk can be mounted here";
        RealGame game(disk.FilePath("data"), /*usesOpenGL=*/false);
        game.Launch();
        ASSERT_TRUE(AcceptConsent(game));
        // An orderly end of the first run leaves the consent and the other first files on the disk
        // before the room gets scarce.
        ASSERT_TRUE(game.Terminate());

        if (each.Cause == Fault::FullDisk)
            disk.Fill(FreeKilobytes);
        game.Launch(puzzle.Link);
        // Counts the lines and does not just look for one, because the same line is logged again
        // when the player comes back to the menu later.
        const auto menusShown = [&] {
            game.HasLogged("");
            return game.Log().count("[DeepLink] UIBase  = 0");
        };
        ASSERT_TRUE(RealGame::Await([&] { return menusShown() >= 1; }, 60)) << game.Log().toStdString();
        RealGame::Await([] { return false; }, 1);
        // Empty unless this case needs the mount. Declared after the disk and the game, it is
        // destroyed before them, so the folder is unmounted before the disk below it goes away.
        std::optional<ReadOnlyFolder> saves;
        if (each.Cause == Fault::FullDisk)
            disk.Fill();
        else
            ASSERT_TRUE(saves.emplace(disk.FilePath("data/Saves")).IsReadOnly());
        // Each failed write of the level's file is logged.
        const QByteArray levelFile = QString("Saves/%1.save: ").arg(puzzle.Number).toUtf8();
        const auto refusals = [&] {
            game.HasLogged("");
            return game.Log().count(levelFile);
        };
        // Writes may have been refused before the move, so only a higher count shows that the win
        // was tried.
        const qsizetype before = refusals();
        ASSERT_TRUE(RealGame::Await(
            [&] {
                game.Click(puzzle.From);
                game.Click(puzzle.To);
                return RealGame::Await([&] { return refusals() > before; }, 2);
            },
            60))
            << game.Log().toStdString();
        // The win is saved at the mate, and its result shows two seconds later.
        RealGame::Await([] { return false; }, 3);

        // The fault ends before the program does, so the last attempt to save, made on the way
        // out, has room to succeed.
        if (each.HasRoomAtTheEnd) {
            ASSERT_TRUE(each.Cause == Fault::FullDisk ? disk.Free() : saves->Lift());
        }
        if (each.Ending == End::Terminate) {
            EXPECT_TRUE(game.Terminate());
        } else {
            game.Press("Escape");
            const qsizetype inTheMatch = menusShown();
            // Waits for one more menu line than before, since the second Escape opens the quit
            // dialog only from the menu.
            ASSERT_TRUE(RealGame::Await([&] { return menusShown() > inTheMatch; }, 30)) << "back in the menu";
            RealGame::Await([] { return false; }, 1);
            game.Press("Escape");
            ASSERT_TRUE(RealGame::Await(
                [&] {
                    game.Click(quit);
                    // Clicks once a second until the process is gone, as the dialog may still be
                    // opening at the first click.
                    return RealGame::Await([&] { return game.HasEnded(); }, 1);
                },
                30))
                << "the quit button ends the game";
        }

        // The file is read as the program left it. A harness started on the folder might write
        // there and blur the result.
        const auto save = Files::Read(disk.FilePath(QString("data/Saves/%1.save").arg(puzzle.Number)));
        const auto progress = save ? LevelProgress::FromJson(*save) : std::nullopt;
        // A save that is missing or cannot be parsed counts as not finished, which is what the
        // case without room expects.
        EXPECT_EQ(progress && progress->IsFinished(), each.HasRoomAtTheEnd) << game.Log().toStdString();
        // Takes in the last lines, written while the program was ending, before the log is
        // searched.
        game.HasLogged("");
        EXPECT_EQ(game.Log().contains("Ending without having saved"), !each.HasRoomAtTheEnd) << "the loss is said";
    }
}

TEST_F(RealWindow, AKillInAFreeGameLosesNoMoreThanTheMoveInPlay)
{
    // Two moves of the player that stay legal whatever the engine answers.
    const std::array<std::pair<std::string, std::string>, 2> moves{{{"a2", "a3"}, {"h2", "h3"}}};
    Rehearse(0);
    LevelData free;
    QString link;
    std::vector<std::pair<QPoint, QPoint>> clicks;
    {
        GameHarness game;
        game.Options.WindowSize = RealGame::WindowSize;
        game.Start();
        const LevelList& levels = LevelManager::Instance().LevelListAll;
        free = LevelManager::Instance().LevelListFree.front();
        // The level was taken from the list of free games, but a link needs its index in the list
        // of all levels, so it is looked up there by its number.
        const auto position = std::ranges::find(levels, free.LevelNumber, &LevelData::LevelNumber) - levels.begin();
        link = QString("orlendo://open?id=level&number=%1").arg(position);
        MatchPlayer player(game);
        // The match has to be open before PointOf can tell where its squares are in the window.
        player.Open(free);
        for (const auto& [from, to] : moves)
            clicks.emplace_back(player.PointOf(from), player.PointOf(to));
    }
    RealGame game(folder.path(), /*usesOpenGL=*/false);
    ASSERT_TRUE(StartOnceAndKill(game));

    game.Launch(link);
    ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase  = 0"); }, 60));
    const QString saveFile = folder.filePath("Saves/" + AppPath::SaveFileOf(free.LevelNumber, false));
    // The number of entries in the save, or 0 while there is no file or it cannot be parsed.
    const auto entriesOnDisk = [&] {
        const auto save = Files::Read(saveFile);
        const auto progress = save ? LevelProgress::FromJson(*save) : std::nullopt;
        return progress ? std::ssize(progress->_allMove) : 0;
    };
    // Each pair has to be on the disk before the next is clicked: two entries after the first,
    // four after the second. The kill that follows therefore finds no move under way.
    for (std::size_t pair = 0; pair < clicks.size(); ++pair) {
        const auto [from, to] = clicks[pair];
        // The player's move and the engine's answer.
        const auto isKept = [&] { return entriesOnDisk() >= static_cast<qsizetype>(2 * (pair + 1)); };
        ASSERT_TRUE(RealGame::Await(
            [&] {
                game.Click(from);
                game.Click(to);
                return RealGame::Await(isKept, 3);
            },
            30))
            << "after move pair " << pair + 1 << ", the save holds " << entriesOnDisk() << " entries";
    }
    game.Kill();

    GameHarness next;
    next.Options.Folders = AppFolders::Standard(folder.path());
    next.Start();
    const LevelProgressPtr progress = LevelsStorage::Instance().FindProgress(free.LevelNumber);
    EXPECT_NE(progress->LastFEN, free.FEN) << "the card shows the game, not its start";
    MatchPlayer player(next);
    player.Open(free);
    // Counts the moves of both sides, so two pairs make four.
    EXPECT_EQ(MatchManager::Instance()->CountMove(), 2 * std::ssize(moves)) << "the game goes on where it was";
}

TEST_F(RealWindow, ASettingChangedOnAFullDiskOutlivesAKill)
{
    constexpr int DiskKilobytes = 256;
    Rehearse(0);
    QPoint settings;
    QPoint vibration;
    {
        GameHarness menu;
        menu.Options.WindowSize = RealGame::WindowSize;
        menu.Start();
        settings = GameHarness::CentreOf(menu.Get("BtnSettings"));
        menu.Tap("BtnSettings");
        menu.Wait(1);
        // Taken a second after the tap, when the settings have opened and the switch is where the
        // player will find it.
        vibration = GameHarness::CentreOf(menu.Get("SwitchVibro"));
    }
    SmallDisk disk(DiskKilobytes);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no small disk can be mounted here";
    const QString data = disk.FilePath("data");
    RealGame game(data, /*usesOpenGL=*/false);
    game.Launch();
    ASSERT_TRUE(AcceptConsent(game));
    ASSERT_TRUE(game.Terminate());
    // Opens the file anew at each call, so it tells what is on the disk and not what the program
    // holds in memory.
    const auto vibrationOnDisk = [&] {
        return Preferences(data + "/preferences.json").GetString(PreferencesKeys::Vibro);
    };
    const QString before = vibrationOnDisk();

    game.Launch();
    ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase  = 0"); }, 60));
    // Filled only once the menu is up, so that the change of the setting is what meets the full
    // disk.
    disk.Fill();
    game.Click(settings);
    RealGame::Await([] { return false; }, 1);
    ASSERT_TRUE(RealGame::Await(
        [&] {
            game.Click(vibration);
            // The logged error proves that the write was tried and failed, so freeing the disk
            // afterwards leaves the new value still to be written.
            return RealGame::Await([&] { return game.HasLogged("preferences.json: No space left on device"); }, 4);
        },
        30));
    ASSERT_TRUE(disk.Free());
    // Nothing else changes meanwhile, so only a second try can write it.
    RealGame::Await([&] { return vibrationOnDisk() != before; }, 20);
    // Whether the wait above succeeded is not checked there. The comparison after the kill
    // decides, when nothing but the file is left.
    game.Kill();
    EXPECT_NE(vibrationOnDisk(), before);
}

TEST_F(RealWindow, AKillAfterAFirstWinFindsItPaidInFullOrNotWonAtAll)
{
    // From the mating move: before the result shows, while its bar fills, while its icon flies, and after.
    constexpr double KillDelays[] = {0, 0.5, 1.5, 2.5, 3.5, 4.5, 8};
    Rehearse(1);
    const Puzzle& puzzle = puzzles.front();
    int won = 0;
    for (const double delay : KillDelays) {
        SCOPED_TRACE(delay);
        QTemporaryDir data;
        RealGame game(data.path(), /*usesOpenGL=*/false);
        game.UseSettings("development = true");
        ASSERT_TRUE(StartOnceAndKill(game));
        // Taken after the first start, so that whatever a new folder is given at first does not
        // count as a gain from the win.
        const Wallet before = WalletIn(data.path());

        game.Launch(puzzle.Link);
        ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase  = 0"); }, 60));
        ASSERT_TRUE(Mate(game, puzzle)) << game.Log().toStdString();
        // Mate returns when the move is in the log, so the delay runs from there and not from the
        // launch.
        RealGame::Await([] { return false; }, delay);
        game.Kill();

        GameHarness next;
        next.Options.Folders = AppFolders::Standard(data.path());
        next.Start();
        const LevelProgressPtr progress = LevelsStorage::Instance().FindProgress(puzzle.Number);
        ASSERT_TRUE(progress);
        // The kill may come before or after the save, so both outcomes are allowed. What must not
        // be found is a win without its energy, or energy without a win.
        if (progress->IsFinished()) {
            ++won;
            // A light level pays the first step of the bar.
            EXPECT_EQ(before.Gained(), Wallet{.Energy = 1}) << "won with a score of " << progress->Score;
        } else {
            EXPECT_EQ(before.Gained(), Wallet{});
            EXPECT_EQ(LevelStart::RewardOf(*LevelManager::Instance().FindLevel(puzzle.Number)), RewardType::New)
                << "a win that was not kept must leave the first attempt";
        }
    }
    // With so many moments to die in, the number of wins kept varies from run to run and is
    // reported, not required.
    RecordProperty("won", won);
}

TEST_F(RealWindow, AKillAfterADailyWinFindsTheDayAndItsRewardTogether)
{
    // As for a level; the daily strip's icon lands about 4 s after the mating move.
    constexpr double KillDelays[] = {0, 0.5, 2, 3, 4, 8};
    Rehearse(0);
    // Rehearse has learnt the consent button, and this adds the way to the day's puzzle, its
    // winning move and its prize.
    const Puzzle puzzle = RehearseDaily();
    // With an empty prize, both branches at the end would expect the same wallet, and a lost
    // reward would go unnoticed.
    ASSERT_NE(dailyPrize, Wallet{}) << "today's reward is to be seen";
    for (const double delay : KillDelays) {
        SCOPED_TRACE(delay);
        QTemporaryDir data;
        RealGame game(data.path(), /*usesOpenGL=*/false);
        game.UseSettings("development = true");
        ASSERT_TRUE(StartOnceAndKill(game));
        const Wallet before = WalletIn(data.path());
        // Written between two runs, while no process uses the folder, so that the next launch
        // finds the prepared puzzles.
        ASSERT_TRUE(Files::WriteAtomically(data.filePath("Saves/Other/daily.bin"), dailyList));

        game.Launch();
        ASSERT_TRUE(RealGame::Await([&] { return game.HasLogged("[DeepLink] UIBase"); }, 60));
        // Each screen logs its waiting link as it starts. HasLogged takes in what the program has written meanwhile.
        const auto screens = [&] { return game.HasLogged("") ? game.Log().count("[DeepLink] UIBase") : 0; };
        // The count in the menu. One line more means that another screen has started, which here
        // is the match.
        const qsizetype menu = screens();
        ASSERT_TRUE(RealGame::Await([&] {
            game.Click(dailyButton);
            return RealGame::Await([&] { return game.HasLogged("StartOfWeek"); }, 1);
        }));
        // Day and play button are clicked in turn and tried again every two seconds, as the button
        // appears only after the day has been chosen.
        ASSERT_TRUE(RealGame::Await([&] {
            game.Click(dayCell);
            game.Click(playDaily);
            return RealGame::Await([&] { return screens() > menu; }, 2);
        })) << game.Log().toStdString();
        ASSERT_TRUE(Mate(game, puzzle)) << game.Log().toStdString();
        RealGame::Await([] { return false; }, delay);
        game.Kill();

        GameHarness next;
        next.Options.Folders = AppFolders::Standard(data.path());
        // Without the real date, the harness would look at another day than the one that was
        // played.
        next.Clock.Set(QDateTime::currentDateTime());
        next.Start();
        const UserStorage& user = UserStorage::Instance();
        // The day, its score and its prize belong together: all are kept or none is, whatever the
        // moment of the kill.
        if (user.IsDailyComplete(QDate::currentDate())) {
            EXPECT_GT(user.DailyScore(), 0);
            EXPECT_EQ(before.Gained(), dailyPrize);
        } else {
            EXPECT_EQ(user.DailyScore(), 0);
            EXPECT_EQ(before.Gained(), Wallet{});
        }
    }
}
