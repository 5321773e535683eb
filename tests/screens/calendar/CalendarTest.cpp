/*
 * Plays the calendar of daily puzzles in the running game, with the date, the locale and the
 * stored data under the test's control. OpenOn restarts the game on a date and opens the calendar,
 * whose cells are then read through their properties. Cells are counted from the start of the
 * grid, so a day is found by its distance from the cell of the 1st. The later tests also win a
 * puzzle and check the day on which it is booked.
 */
#include "data/levels/LevelManager.h"
#include "data/user/UserStorage.h"
#include "gameplay/match/GameManager.h"
#include "platform/storage/Preferences.h"
#include "screens/calendar/UIDayCalendar.h"
#include "support/LogWatch.h"
#include "support/MatchPlayer.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CalendarTest : public testing::Test
{
protected:
    void OpenOn(QDate today)
    {
        // Stopping first lets a test call this several times. What the game has stored survives
        // the restart, which the tests of the lasting choice and of solved days rely on.
        game.Stop();
        game.Clock.Set({today, QTime(12, 0)});
        game.Start();
        game.Tap("BtnDaily");
        game.Step(4);
    }

    // The names have two digits, so index 7 is "A07".
    QQuickItem& Cell(int index) const { return game.Get(QString("A%1").arg(index, 2, 10, QChar('0'))); }

    /// The days of the cells that have this flag.
    std::vector<int> Days(const char* flag) const
    {
        std::vector<int> days;
        for (const QQuickItem* cell : Cell(0).parentItem()->childItems()) {
            if (cell->property(flag).toBool())
                days.push_back(cell->property("day").toInt());
        }
        return days;
    }

    int FirstCell() const
    {
        int index = 0;
        // The cells ahead of the 1st are disabled, while those of the month are enabled even when
        // they cannot be played. The month must be on show, as nothing else ends the loop.
        while (!Cell(index).isEnabled())
            ++index;
        return index;
    }

    // With the 1st in cell 3, day 5 is cell 3 + 5 - 1 = 7.
    void TapDay(int day) { game.Tap(Cell(FirstCell() + day - 1)); }

    /// What the days of the month shown pay, from the 1st to the 28th.
    QStringList Rewards() const
    {
        QStringList rewards;
        // Stops at 28, the length of the shortest month, so that the lists of two months can be
        // compared.
        for (int day = 0; day < 28; ++day)
            rewards += GetComponent<UIDayCalendar>(&Cell(FirstCell() + day))->property("rewardText").toString();
        return rewards;
    }

    /// Makes every daily puzzle a mate in one, so that winning needs no deep search.
    static void SimplifyPuzzles()
    {
        // Black is to move and mates with the rook on a1, as the white king is shut in by its own
        // pawns. This changes the data of the running game, so the tests call it after OpenOn.
        LevelManager::Instance().DailyData.DailyLevels.fill("r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1");
    }

    void WinAndReturn()
    {
        // The match has to be on its way already; this only waits for it, wins it and goes back.
        player.WaitForMatch();
        player.Win();
        game.PressBack();
        game.WaitForScene("Riddles");
    }

    GameHarness game;
    MatchPlayer player{game};
};

} // namespace

TEST_F(CalendarTest, LaysEachMonthOutFromTheCulturesFirstDayOfTheWeek)
{
    OpenOn({2024, 1, 31});
    EXPECT_EQ(FirstCell(), 1) << "the 1st is a Monday, and the week begins on Sunday";

    // Set before OpenOn, whose restart makes the game take up the new locale.
    game.Device.LocaleName = "de_DE";
    OpenOn({2024, 1, 31});
    EXPECT_EQ(FirstCell(), 0);
    EXPECT_EQ(game.TextOf("BtnPlayDaily"), "Play 31.01.2024");

    EXPECT_EQ(game.FindAll("Weekday").front()->property("text").toString(), "Mon...");
    EXPECT_EQ(game.TextOf("Month"), "January");

    // A step forward names the year, and a step back does not.
    game.Tap("BtnNextMonth");
    // The 1st of February 2024 is a Thursday, three cells after Monday, and the leap year gives
    // the month 29 days.
    EXPECT_EQ(std::pair(FirstCell(), Days("enabled").back()), std::pair(3, 29));
    EXPECT_EQ(game.TextOf("Month"), "February 2024");
    game.Tap("BtnPreviousMonth");
    game.Tap("BtnPreviousMonth");
    EXPECT_EQ(game.TextOf("Month"), "December");
    // Two steps back from February lead to December 2023, which begins on a Friday.
    EXPECT_EQ(FirstCell(), 4);
}

TEST_F(CalendarTest, TodaysWeekdayIsMarkedInEveryMonthShown)
{
    const auto marked = [this] {
        QStringList names;
        // Looks at every mark and keeps the visible ones, so a second mark shown by mistake would
        // lengthen the list.
        for (const QQuickItem* mark : game.FindAll("WeekdayOfToday")) {
            if (mark->isVisible())
                names += mark->parentItem()->findChild<QQuickItem*>("Weekday")->property("text").toString();
        }
        return names;
    };
    OpenOn({2024, 1, 31});
    EXPECT_THAT(marked(), ElementsAre("Wed..."));
    for (const char* button : {"BtnNextMonth", "BtnPreviousMonth", "BtnPreviousMonth"}) {
        game.Tap(button);
        // The mark follows today's weekday, not the month on show: the 31st of January 2024 is a
        // Wednesday.
        EXPECT_THAT(marked(), ElementsAre("Wed...")) << button;
    }
}

TEST_F(CalendarTest, TheDailyButtonsBarIsAsLongFromRightToLeft)
{
    std::map<QString, qreal> lengths;
    for (const char* locale : {"en-US", "ar"}) {
        game.Stop();
        // Written while the game is stopped, so that the next start reads the language from the
        // file.
        Preferences(game.DataPath("preferences.json")).SetString("current_custom_lockit", locale);
        game.Start();
        lengths[locale] = game.Get("DailyProgress").width();
    }
    // Without this, two bars of no length would pass as equal.
    EXPECT_GT(lengths["en-US"], 40);
    EXPECT_EQ(lengths["ar"], lengths["en-US"]);
}

TEST_F(CalendarTest, EveryMonthShownOffersTheRewardsOfThisOne)
{
    OpenOn({2024, 1, 15});
    const QStringList january = Rewards();
    for (const char* button : {"BtnNextMonth", "BtnPreviousMonth", "BtnPreviousMonth"}) {
        game.Tap(button);
        // The buttons lead to February, back to January and on to December, and all three have to
        // show January's rewards.
        EXPECT_EQ(Rewards(), january) << button;
    }
    OpenOn({2024, 2, 1});
    EXPECT_NE(Rewards(), january) << "the next month has its own";
}

TEST_F(CalendarTest, AStoredChoiceThatIsNoDateIsLoggedAndTodayTaken)
{
    game.Options.Settings.Development = true;
    // Has to exist before the start to catch what is logged on the way.
    const LogWatch log;
    game.Clock.Set({QDate(2024, 2, 20), QTime(12, 0)});
    // Has the form of a date, but February has no 30th.
    Preferences(game.DataPath("preferences.json")).SetString("calendar_select_day", "30.02.2024");
    game.Start();
    game.Tap("BtnDaily");
    game.Step(4);
    EXPECT_THAT(Days("selected"), ElementsAre(20));
    EXPECT_TRUE(log.Contains("calendar_select_day does not hold a date: \"30.02.2024\""));
}

TEST_F(CalendarTest, OnlyAnUnsolvedDayOfThisMonthUpToTodayCanBeChosen)
{
    OpenOn({2024, 5, 15});
    // One solved day lies in this month and one in the month before, so each month has to show
    // only its own.
    UserStorage::Instance().SetDailyComplete({2024, 5, 3});
    UserStorage::Instance().SetDailyComplete({2024, 4, 20});
    game.Tap("BtnPreviousMonth");
    EXPECT_THAT(Days("complete"), ElementsAre(20));
    EXPECT_THAT(Days("selected"), IsEmpty());
    // April is on show here, so this tap brings the first of the three toasts below.
    TapDay(7);

    game.Tap("BtnNextMonth");
    EXPECT_THAT(Days("complete"), ElementsAre(3));
    // The 16th is still to come and the 3rd is solved. Both are refused, and the choice stays on
    // today, the 15th.
    TapDay(16);
    TapDay(3);
    EXPECT_THAT(Days("selected"), ElementsAre(15));
    EXPECT_THAT(game.Toasts, ElementsAre("Only this month's puzzles can be played.",
                                         "Not yet. Come back on another day.", "You have already done this one."));

    TapDay(5);
    EXPECT_THAT(Days("selected"), ElementsAre(5));
    // The 5th of May reads the same whether the day or the month comes first.
    EXPECT_EQ(game.TextOf("BtnPlayDaily"), "Play 05/05/2024");
}

TEST_F(CalendarTest, TheChoiceLastsAsLongAsItsMonth)
{
    OpenOn({2024, 12, 30});
    TapDay(5);
    // One day later but in the same month, so the 5th outlasts the restart and today does not
    // replace it.
    OpenOn({2024, 12, 31});
    EXPECT_THAT(Days("selected"), ElementsAre(5));

    // The new year begins while the calendar is open. It has to turn to January by itself and drop
    // the choice made in December.
    game.Clock.AdvanceDays(1);
    game.Step();
    EXPECT_EQ(game.TextOf("Month"), "January");
    EXPECT_THAT(Days("selected"), ElementsAre(1));

    OpenOn({2026, 1, 20});
    EXPECT_THAT(Days("selected"), ElementsAre(20)) << "the same month of another year";
}

TEST_F(CalendarTest, AChosenDayIsPlayedAndBookedAsThatDay)
{
    OpenOn({2024, 2, 29});
    SimplifyPuzzles();
    TapDay(5);
    game.Tap("BtnPlayDaily");
    player.WaitForMatch();
    // The 5th of February is day 31 + 5 = 36 of the year, and the year itself is added to that:
    // 2060.
    EXPECT_EQ(GameManager::Instance()->LevelData().LevelNumber, 36 + 2024);
    EXPECT_EQ(GameManager::Instance()->LevelData().PieceColor, -1);
    player.Win();

    OpenOn({2024, 2, 29});
    // The win counts for the chosen 5th and not for the 29th, the day on which it was played.
    EXPECT_THAT(Days("complete"), ElementsAre(5));
    EXPECT_EQ(UserStorage::Instance().DailyScore(), 150);
    EXPECT_FALSE(game.Get("BtnPlayDaily").isEnabled());
}

TEST_F(CalendarTest, TheButtonPlaysTodayAndThenLeadsToTheCalendar)
{
    OpenOn({2024, 12, 31});
    SimplifyPuzzles();
    // A day chosen in the calendar must not affect the button outside it, which plays today: in
    // the end the 31st is complete and not the 5th.
    TapDay(5);
    game.Tap("BtnLibrary");
    EXPECT_EQ(game.TextOf("BtnDailyPuzzle/Reward"), "+180");
    game.Tap("BtnDailyPuzzle");
    WinAndReturn();

    // One of December's 31 days is solved, which is 3.2 percent.
    EXPECT_EQ(game.TextOf("BtnDailyPuzzle/Percent"), "3%");
    // Today is solved now, so the same button opens the calendar instead of a match.
    game.Tap("BtnDailyPuzzle");
    game.Step(4);
    EXPECT_THAT(Days("complete"), ElementsAre(31));
}

TEST_F(CalendarTest, AFaultyTableStillShowsEveryDay)
{
    FakeServiceSdk sdk;
    sdk.RemoteValues["calendar_config_1"] = "[{day:15, rewardType:9, rewardCount:5}]";
    game.BindPorts = [&](Container& container) { sdk.ProvideIn(container); };
    OpenOn({2024, 5, 15});

    // May keeps its 31 days although the table lists a single one.
    EXPECT_EQ(Days("enabled").size(), 31u);
    game.Tap("BtnLibrary");
    EXPECT_EQ(game.TextOf("BtnDailyPuzzle/Reward"), "");
    // The game outlives this test's local fake, which the binding holds by reference, so it has to
    // stop while the fake still exists.
    game.Stop();
}
