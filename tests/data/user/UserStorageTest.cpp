/*
 * Runs the user storage through whole launches of a DataRoom and compares the live values with the
 * unscrambled bytes of UserData.dat. A test plants a file or changes values, launches, often a
 * second time in the same room, and looks at what survived. The tests of energy move the clock and
 * the frame loop together, because a unit is earned by time but credited when the timer gets its
 * turn.
 */
#include "data/DataRoom.h"
#include "data/user/CryptoScript.h"
#include "data/user/EnergyRestoreTimer.h"
#include "framework/settings/PreferencesKeys.h"
#include "platform/storage/Files.h"
#include "support/LogWatch.h"
#include "support/fakes/FailingDisk.h"

#include <gmock/gmock.h>

using Boost = UserStorage::UserBoostType;

namespace {

// The space that ends two of the keys and the lists held as strings belong to the stored form. A
// test below expects a save to give back this text byte for byte, so the order of the keys counts
// too.
const QByteArray UserText =
    R"({"UserEnergyBoost":9,"UserEnergyTimer":"05/14/2024 23:30:05","UserThemesBoardId ":3,"UserThemesPieceId ":2,)"
    R"("JSONUserUserCountNewLevel":4,"JSONUserCoinsCount":120,"JSONUserKeyCount":7,"JSONUserKeyDailyScore":60,)"
    R"("JSONUserUnlockBoardThemes":"[1,3]","JSONUserUnlockPieceThemes":"[2]","JSONUserCompleteDaily":"[2026]"})";

// Text that does not occur in UserText is replaced nowhere and raises no error, so a mistyped
// first argument would leave the test running on the unchanged file.
QByteArray Changed(const char* from, const char* to)
{
    return QByteArray(UserText).replace(from, to);
}

class UserStorageTest : public testing::Test, public DataRoom
{
protected:
    // Serves both ways: applying the same key twice gives the text back, so LaunchWith writes with
    // it and TextOnDisk reads with it.
    static QByteArray Scrambled(const QByteArray& text)
    {
        return CryptoScript::Algorithm(text, Configuration().ScramblingKey.toLatin1());
    }

    QString UserPath() const { return Path("UserData.dat"); }
    QByteArray TextOnDisk() const { return Scrambled(File::ReadAllBytes(UserPath())); }

    void LaunchWith(const QByteArray& text)
    {
        File::WriteAllBytes(UserPath(), Scrambled(text));
        Launch();
    }

    // However long the wait, only one frame runs, and it runs after the clock has moved. Wait(0)
    // therefore gives the timer a turn without any time passing.
    void Wait(int seconds)
    {
        Clock.Advance(seconds);
        FrameLoop::Instance().Step();
    }
};

} // namespace

TEST(CryptoScript, RepeatsThePasswordOverTheText)
{
    // The two key bytes take turns under XOR: 'a' (0x61) with 0x01 gives '`' (0x60), 'b' (0x62)
    // with 0x20 gives 'B' (0x42), and the fifth letter meets 0x01 again.
    EXPECT_EQ(CryptoScript::Algorithm("abcde", "\x01\x20"), "`BbDd");
}

TEST_F(UserStorageTest, AFirstStartWritesTheStartValues)
{
    Launch();
    EXPECT_EQ(TextOnDisk(),
              R"({"UserEnergyBoost":15,"UserEnergyTimer":"05/15/2024 12:00:00","UserThemesBoardId ":0,)"
              R"("UserThemesPieceId ":0,"JSONUserUserCountNewLevel":1,"JSONUserCoinsCount":50,"JSONUserKeyCount":3,)"
              R"("JSONUserKeyDailyScore":0,"JSONUserUnlockBoardThemes":"[]","JSONUserUnlockPieceThemes":"[]",)"
              R"("JSONUserCompleteDaily":"[]"})");
}

TEST_F(UserStorageTest, AFirstStartThatCannotWriteTheFileSaysSoAndPlaysOn)
{
    Settings.Development = true;
    const LogWatch log;
    const FailingDisk disk(Files::WriteStep::Write, AppPath::UserDataFile);
    Launch();

    EXPECT_TRUE(log.Contains("DataStorageProvider file doesn't exit = " + UserPath()));
    EXPECT_EQ(User().Coins(), 50);
}

TEST_F(UserStorageTest, LoadingWritesNothingAndKeepsBoughtThemesChosen)
{
    File::WriteAllBytes(UserPath(), Scrambled(UserText));
    int writes = 0;
    // Adds one for each write step aimed at the user file and returns true so that the step goes
    // ahead.
    Files::SetWriteGate([&](Files::WriteStep, const QString& path) {
        writes += path == UserPath();
        return true;
    });
    Launch();
    // The lambda refers to a local of this test, so it must not stay installed after it.
    Files::SetWriteGate({});

    EXPECT_EQ(writes, 0);
    EXPECT_EQ(std::tuple(User().Energy(), User().Coins(), User().KeyCount(), User().DailyScore()),
              std::tuple(9, 120, 7, 60));
    EXPECT_EQ(Resolve<IThemeChoice>().ThemesBoardId(), 3);
    // With the file gone, the text compared below can only come from the save that follows.
    File::Delete(UserPath());
    User().Save();
    EXPECT_EQ(TextOnDisk(), UserText);
}

TEST_F(UserStorageTest, RefusesASpendAboveTheBalance)
{
    for (const Boost type : {Boost::Energy, Boost::Coins, Boost::Key}) {
        Launch();
        int changes = 0;
        // Listening to all three events also catches a refused spend that touches another balance.
        for (Event<>* event : {&User().EnergyChanged, &User().CoinsChanged, &User().KeyCountChanged})
            event->Subscribe(&Listener, [&] { ++changes; });
        const int balance = User().GetBoostCount(type);

        EXPECT_FALSE(User().ModifyBoostType(type, -balance - 1));
        // Adding the lowest int to a balance must be refused as a spend, not mistaken for a small
        // one through a negation that overflows.
        EXPECT_FALSE(User().ModifyBoostType(type, std::numeric_limits<int>::min()));
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(User().ModifyBoostType(type, -balance));
        // One accepted spend is heard twice over the three events, whichever boost it concerns.
        EXPECT_EQ(changes, 2);
        EXPECT_TRUE(User().ModifyBoostType(type, 20));

        Launch();
        EXPECT_EQ(User().GetBoostCount(type), 20);
        // 20 plus the largest int does not fit an int, so the balance has to stop at the largest
        // value instead of wrapping to a negative one.
        User().ModifyBoostType(type, std::numeric_limits<int>::max());
        EXPECT_EQ(User().GetBoostCount(type), std::numeric_limits<int>::max());
    }
    EXPECT_THROW(User().ModifyBoostType(Boost{3}, 1), std::out_of_range);
}

TEST_F(UserStorageTest, CapsEnergyOnlyWhenAsked)
{
    Launch();
    User().SetEnergy(14);
    // The cap turns 14 + 3 into 15; without it, 15 + 3 gives 18 below.
    User().ModifyEnergy(3, true);
    EXPECT_EQ(User().Energy(), 15);
    User().ModifyEnergy(3, false);
    EXPECT_EQ(User().Energy(), 18);
}

TEST_F(UserStorageTest, UnlockingChoosesAThemeOnlyTheFirstTime)
{
    Launch();
    User().SetUnlockBoardThemes(5);
    User().SetUnlockBoardThemes(6);
    // Theme 5 is already unlocked, so this call must leave 6 as the chosen one.
    User().SetUnlockBoardThemes(5);
    User().SetUnlockPieceThemes(2);

    Launch();
    EXPECT_EQ(Resolve<IThemeChoice>().ThemesBoardId(), 6);
    EXPECT_EQ(Resolve<IThemeChoice>().ThemesPieceId(), 2);
    EXPECT_FALSE(User().IsUnlockPieceThemes(5));
}

// The short id adds the day to the year, so 2026 + 2 and 2027 + 1 both give 2028. The longer form,
// 2026002 against 2027001, tells the two days apart.
TEST_F(UserStorageTest, ASolvedDayDoesNotLockTheDayOfNextYearWithItsId)
{
    Clock.Set({QDate(2026, 1, 2), QTime(9, 0)});
    Launch();
    User().SetDailyComplete({2026, 1, 2});
    // Repeating a solved day must not count it again: the share stays at one of January's 31 days.
    User().SetDailyComplete({2026, 1, 2});
    EXPECT_FLOAT_EQ(User().GetDailyCompletePercent(), 1.0f / 31);

    Clock.Set({QDate(2027, 1, 1), QTime(9, 0)});
    Launch();
    EXPECT_FALSE(User().IsDailyComplete({2027, 1, 1}));
    User().SetDailyComplete({2027, 1, 1});
    EXPECT_THAT(
        TextOnDisk().toStdString(),
        testing::EndsWith(R"("JSONUserCompleteDaily":"[2028]","JSONUserCompleteDailyDates":"[2026002,2027001]"})"));
}

TEST_F(UserStorageTest, DaysOfAFileWithoutDatesStaySolvedOnceDatesAreWritten)
{
    LaunchWith(UserText);
    // The file holds only the id 2026, which fits 2 January 2024 (2024 + 2) as well as 1 January
    // 2025 (2025 + 1). It has to count for the day that has already come, even after dates are
    // written beside it.
    EXPECT_TRUE(User().IsDailyComplete({2024, 1, 2}));
    User().SetDailyComplete({2024, 5, 15});

    Launch();
    EXPECT_TRUE(User().IsDailyComplete({2024, 1, 2}));
    EXPECT_TRUE(User().IsDailyComplete({2024, 5, 15}));
    EXPECT_FALSE(User().IsDailyComplete({2025, 1, 1}));
}

TEST_F(UserStorageTest, ReadsTheTimeOfOtherCulturesAndSurvivesThatOfAny)
{
    for (const char* time :
         {"5/14/2024 11:30:05 PM", "14.05.2024 23:30:05", "14/05/2024 23:30:05", "2024/05/14 23:30:05"}) {
        LaunchWith(Changed("05/14/2024 23:30:05", time));
        EXPECT_EQ(User().EnergyRestoringStartTime, QDateTime({2024, 5, 14}, {23, 30, 5})) << time;
    }

    // As a writer leaves it that takes the scrambled bytes for UTF-8.
    const QByteArray korean = Scrambled(Changed("05/14/2024 23:30:05", "2024-05-14 오후 11:30:05"));
    // Decoding replaces invalid byte sequences, so encoding again does not bring the same bytes
    // back.
    File::WriteAllBytes(UserPath(), QString::fromUtf8(korean).toUtf8());
    Launch();
    // The time that cannot be read becomes the present, while the coins stored after it still
    // load.
    EXPECT_EQ(User().EnergyRestoringStartTime, Clock.Now());
    EXPECT_EQ(User().Coins(), 120);
}

TEST_F(UserStorageTest, ATimeThatFitsTwoPatternsIsTheOneThatHasCome)
{
    // The clock stands at 15 May 2024. Read month first, 10/05 would be 5 October, still to come,
    // so it is taken as 10 May. 03/04 lies in the past either way, and there the month comes
    // first: 4 March.
    const struct
    {
        const char* Text;
        QDateTime Start;
    } cases[] = {
        {"10/05/2024 09:00:00", {{2024, 5, 10}, {9, 0}}},       {"10/5/2024 9:00:00 AM", {{2024, 5, 10}, {9, 0}}},
        {"05/10/2024 09:00:00", {{2024, 5, 10}, {9, 0}}},       {"03/04/2024 09:00:00", {{2024, 3, 4}, {9, 0}}},
        {"05/15/2024 11:59:59", {{2024, 5, 15}, {11, 59, 59}}},
    };
    for (const auto& [text, start] : cases) {
        LaunchWith(Changed("05/14/2024 23:30:05", text));
        EXPECT_EQ(User().EnergyRestoringStartTime, start) << text;
    }
}

TEST_F(UserStorageTest, AStartThatIsStillToComeCountsAsNow)
{
    const auto expectAWholePeriodFromNow = [this] {
        const int energy = User().Energy();
        // A frame at the same instant lets the timer deal with the stored start before its
        // countdown is read.
        Wait(0);
        EXPECT_EQ(EnergyRestoreTimer::Instance()->SecondsForRestore(), 3600);
        Wait(3599);
        EXPECT_EQ(User().Energy(), energy);
        Wait(1);
        EXPECT_EQ(User().Energy(), energy + 1);
    };

    Launch();
    User().ModifyEnergy(-1, false);
    // The spend began a period at the old time, so turning the clock back a day puts that start in
    // the future.
    Clock.AdvanceDays(-1);
    expectAWholePeriodFromNow();

    LaunchWith(Changed("05/14/2024 23:30:05", "06/14/2024 23:30:05"));
    expectAWholePeriodFromNow();
}

TEST_F(UserStorageTest, OneBadValueCostsNoOther)
{
    // Only the list inside the string is cut off; the JSON around it stays valid, so the other
    // values can still be read.
    const QByteArray text = Changed("[1,3]", "[1,");
    LaunchWith(text);
    EXPECT_EQ(File::ReadAllBytes(UserPath() + ".damaged"), Scrambled(text));

    Launch();
    EXPECT_EQ(User().Coins(), 120);
    EXPECT_TRUE(User().IsUnlockPieceThemes(2));
    // The second launch finds nothing new to set aside, so no second copy appears.
    EXPECT_FALSE(File::Exists(UserPath() + ".damaged-2"));
}

TEST_F(UserStorageTest, KeepsAnUnreadableFileAsideAndStartsAfresh)
{
    // Four ways to be unreadable: empty, cut off after 150 bytes, not text at all, and valid JSON
    // that is an array instead of an object.
    for (const QByteArray& text :
         {QByteArray(""), UserText.first(150), QByteArray("\x80\x01garbage"), QByteArray("[1]")}) {
        LaunchWith(text);
        EXPECT_EQ(User().Coins(), 50);
        EXPECT_EQ(File::ReadAllBytes(UserPath() + ".damaged"), Scrambled(text));
        EXPECT_TRUE(TextOnDisk().startsWith("{\"UserEnergyBoost\":15"));
        // Frees the name for the copy that the next round expects.
        File::Delete(UserPath() + ".damaged");
    }
}

TEST_F(UserStorageTest, RestoresOneUnitAPeriodFromTheFirstSpend)
{
    Launch();
    Wait(500);
    User().ModifyEnergy(-1, false);
    Wait(1000);
    // The second spend does not restart the period: 1000 + 2599 seconds after the first one, a
    // single second is left.
    User().ModifyEnergy(-1, false);
    Wait(2599);
    EXPECT_EQ(EnergyRestoreTimer::Instance()->SecondsForRestore(), 1);
    EXPECT_EQ(User().Energy(), 13);

    // Each round ends on a whole period. The third finds the energy at its maximum of 15 and adds
    // nothing.
    for (const int energy : {14, 15, 15}) {
        Wait(1);
        EXPECT_EQ(User().Energy(), energy);
        Wait(3599);
    }
}

TEST_F(UserStorageTest, ASpendFromAboveTheMaximumBeginsAWholePeriodToo)
{
    Launch();
    User().ModifyEnergy(1, false);
    Wait(5000);
    // Energy falls from 16 to 13, and only now does a period begin. Had the 5000 seconds above the
    // maximum counted, a unit would already have come back.
    User().ModifyEnergy(-3, false);
    Wait(1);
    EXPECT_EQ(User().Energy(), 13);
    EXPECT_EQ(EnergyRestoreTimer::Instance()->SecondsForRestore(), 3599);
}

TEST_F(UserStorageTest, ALongAbsenceEarnsOneUnitUnlessThePreferenceAsksForAll)
{
    LaunchWith(UserText);
    Wait(0);
    // More than twelve hours away still bring one unit, 9 to 10, and this second frame must not
    // add another.
    Wait(0);
    EXPECT_EQ(User().Energy(), 10);
    EXPECT_EQ(EnergyRestoreTimer::Instance()->SecondsForRestore(), 3600);

    Preferences::Instance().SetInt(PreferencesKeys::UserEnergyTimer, 1);
    // Three whole periods fit into 3.5, so the launch itself raises 10 to 13, with no frame run.
    Clock.Advance(3.5 * 3600);
    Launch();
    EXPECT_EQ(User().Energy(), 13);
}
