/*
 * Plays whole matches on fake services and checks that the result popup, the wallet, the stored
 * scores and the disk agree about what a win pays. The fixture only binds the fakes; a test first
 * sets up ads, remote values or options, then starts the game. Win() opens a level, notes the
 * wallet and finishes the match, so Before.Gained() measures what came in since the last such
 * note, even across a restart. Double() takes the ad's offer on top of that.
 */
#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "gameplay/diagram/UIBoard.h"
#include "platform/engine/SceneObject.h"
#include "platform/ports/IGallery.h"
#include "screens/calendar/DailyPuzzle.h"
#include "services/games/GameServiceManager.h"
#include "support/MatchPlayer.h"
#include "support/Wallet.h"
#include "support/fakes/FakeAdsSdk.h"
#include "support/fakes/FakeGamesService.h"
#include "support/fakes/FakeServiceSdk.h"

#include <gtest/gtest.h>

namespace {

// Long enough for the strip to run out. The reward is in the wallet before that, so a wait of this
// length mostly shows that nothing is paid a second time.
constexpr double SecondsToPay = 5;

// A gallery that refuses each picture: it notes the name first and then answers false within the
// same call, so the name is there by the time the game reacts to the failure.
class FullGallery : public IGallery
{
public:
    void Save(const QByteArray&, const QString&, const QString& fileName, Callback<bool> done) override
    {
        FileName = fileName;
        done(false);
    }

    QString FileName;
};

class ResultPopup : public testing::Test
{
protected:
    ResultPopup()
    {
        // Only stored here and run by the harness later. The fakes are captured through the
        // fixture, so a test can change them before the start and read them afterwards.
        Game.BindPorts = [this](Container& container) {
            Sdk.ProvideIn(container);
            container.Provide<FakeAdsSdk, IAdsSdk>(Ads);
            container.Provide<FakeGamesService, IGamesService>(Service);
            container.Provide<FullGallery, IGallery>(Gallery);
        };
    }

    // The tests read the level lists only after Game.Start().
    static LevelData Light(int index = 0) { return LevelManager::Instance().LevelListOtherLight.at(index); }

    /// A mate in one that passes for another level, since solving a hard one takes long.
    static LevelData WithMateInOne(LevelData level)
    {
        // The rook goes from a1 to a8 and mates, as the king on g8 is shut in by its own pawns on
        // f7, g7 and h7. Type and number of the level stay, so reward and progress still go to the
        // level that was passed in.
        level.FEN = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1";
        level.PieceColor = 1;
        return level;
    }

    static LevelData Hard() { return WithMateInOne(LevelManager::Instance().LevelListOtherHard.front()); }
    static LevelData Daily(int day) { return WithMateInOne(DailyPuzzle::LevelOf({2024, 5, day})); }

    void Win(const LevelData& level)
    {
        Player.Open(level);
        // Noted after the level is open and before it is won, so whatever opening does to the
        // wallet stays out of Gained().
        Before = Wallet::Now();
        Player.Win();
    }

    // Returns once the ad is over, not once something is doubled: the button goes after a skipped
    // ad too.
    void Double()
    {
        Game.Tap("BtnRewardX2");
        Game.WaitUntil([&] { return !Game.IsShown("BtnRewardX2"); });
    }

    /// The squares that a mark lies on in the picture, judged by where it is drawn.
    std::string MarkedInPicture(BasePlane::TypeViewPlane type, bool isTurned) const
    {
        QStringList squares;
        for (const BasePlane* mark : ComponentsUnder<BasePlane>(&Game.Get("PopupWinLose/Position"))) {
            const QQuickItem& item = *mark->Item();
            // A mark is as wide as a square, so its place divided by its size gives the square.
            // With a width of 40, x = 160 is column 4; rounding absorbs small errors of the
            // layout.
            const int column = qRound(item.x() / item.width());
            const int row = qRound(item.y() / item.height());
            // Column 4 and row 2 are e6 with White below ('a' + 4, 8 - 2) and d3 on a turned board
            // ('h' - 4, 2 + 1).
            if (mark->TypeView == type)
                squares << QChar(isTurned ? 'h' - column : 'a' + column) +
                               QString::number(isTurned ? row + 1 : 8 - row);
        }
        // Sorted, so that the order of the items in the scene has no say in the comparison with
        // the match.
        squares.sort();
        return squares.join(' ').toStdString();
    }

    // Members are destroyed in reverse order, so the fakes, declared before Game, outlive the game
    // that uses them. Player needs Game and therefore follows it.
    FakeServiceSdk Sdk;
    FakeAdsSdk Ads;
    FakeGamesService Service;
    FullGallery Gallery;
    GameHarness Game;
    MatchPlayer Player{Game};
    Wallet Before;
};

TEST_F(ResultPopup, AHardLevelPaysEveryStepAndTheWinIsReported)
{
    Game.Start();
    GameServiceManager::Instance().Login();
    Win(Hard());
    Game.Wait(SecondsToPay);
    // The numbers are energy, keys and coins, in this order.
    EXPECT_EQ(Before.Gained(), (Wallet{1, 2, 3}));

    const int score = LevelsStorage::Instance().ProgressOf(Hard())->Score;
    EXPECT_EQ(Game.TextOf("RewardScore"), QString::number(score));
    const auto report = std::ranges::find(Sdk.Events, QString("post_score"), &FakeServiceSdk::LoggedEvent::Name);
    // Fatal on failure, because the iterator is dereferenced next.
    ASSERT_NE(report, Sdk.Events.end());
    // std::get throws if the parameter holds another type, so this checks that the score is sent
    // as an integer as well as its value.
    EXPECT_EQ(std::get<qint64>(report->Parameters[0].Value), score);
    EXPECT_EQ(std::get<qint64>(report->Parameters[1].Value), Hard().CurrentLevelNumber);

    using enum GameServiceManager::AchievementsType;
    // The size is checked before operator[] is used, since that adds a missing key to a map.
    EXPECT_EQ(Service.Achievements.size(), 5);
    EXPECT_TRUE(Service.Achievements.contains(GameServiceManager::IdOf(WinHard)));
    EXPECT_EQ(Service.Achievements[GameServiceManager::IdOf(Win100)], 1);
}

TEST_F(ResultPopup, ACustomWinKeepsItsScoreWithoutShowingOneThatCountsNowhere)
{
    Game.Start();
    const LevelData custom = MatchPlayer::CustomLevel("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1");
    Win(custom);
    Game.Wait(1);
    const LevelProgressPtr progress = LevelsStorage::Instance().FindCustomProgress(custom.LevelNumber);
    ASSERT_TRUE(progress);
    // The score is kept with the custom progress although the popup shows a message in its place.
    EXPECT_GT(progress->Score, 0);
    EXPECT_EQ(Game.TextOf("ScoreMessage"), "Custom games are not scored");
    EXPECT_FALSE(Game.IsShown("RewardScore"));
}

TEST_F(ResultPopup, AWatchedAdDoublesTheRewardAndLeavesOnlyTheMenu)
{
    Game.Start();
    Win(Hard());
    Double();
    Game.Wait(SecondsToPay);
    EXPECT_EQ(Before.Gained(), (Wallet{2, 4, 6}));
    EXPECT_FALSE(Game.Get("BtnNext").isEnabled());
    Game.Tap("PopupWinLose/BtnClose");
    Game.WaitForScene("Riddles");
    // Closing the popup must not pay again what the ad has already doubled.
    EXPECT_EQ(Before.Gained(), (Wallet{2, 4, 6}));
}

TEST_F(ResultPopup, TheDoubleIsInTheWalletAndOnTheDiskTheMomentTheAdEnds)
{
    // The built-in calendar pays 10 coins on the 12th of May.
    const AppFolders played = Game.Options.Folders;
    for (const auto& [isDaily, paid] : {std::pair{false, Wallet{1, 2, 3}}, {true, Wallet{.Coins = 10}}}) {
        SCOPED_TRACE(isDaily);
        // Holds the data as it stands when the ad ends, as if the app were killed there. It lives
        // until the round ends, after the game running on it has stopped.
        QTemporaryDir killed;
        // The round before left the options pointing at its own copy, which is deleted by now.
        Game.Options.Folders = played;
        Game.Start();
        Win(isDaily ? Daily(12) : Hard());
        EXPECT_EQ(Before.Gained(), paid) << "the win pays before its strip runs";
        // Taken before the double. In the first round no day has been won, so twice the score is
        // still 0.
        const int score = UserStorage::Instance().DailyScore();
        Double();
        const Wallet doubled{2 * paid.Energy, 2 * paid.Keys, 2 * paid.Coins};
        EXPECT_EQ(Before.Gained(), doubled);
        // Copied before any wait, so a double written only when the icons land would be missing
        // from the copy.
        Game.CopyDataTo(killed.path());
        Game.Wait(SecondsToPay);
        EXPECT_EQ(Before.Gained(), doubled) << "the icons only show what is paid";

        Game.Stop();
        Game.Options.Folders = AppFolders::Standard(killed.path());
        Game.Start();
        // Before still holds the wallet from the first run, so this compares the copied data with
        // the state before the win: 1, 2, 3 must have become 2, 4, 6, and 10 coins 20.
        EXPECT_EQ(Before.Gained(), doubled);
        EXPECT_EQ(UserStorage::Instance().DailyScore(), 2 * score) << "a day's score is doubled too";
        Game.Stop();
    }
}

TEST_F(ResultPopup, EveryLabelOfADoubledRewardShowsWhatIsPaid)
{
    Game.Start();
    Win(Hard());
    Double();
    Game.Wait(SecondsToPay);
    EXPECT_EQ(Before.Gained(), (Wallet{2, 4, 6}));
    for (const auto& [slot, amount] : {std::pair{"SlotEnergy", "+2"}, {"SlotKey", "+4"}, {"SlotCoins", "+6"}})
        EXPECT_EQ(Game.TextOf(QString("RewardBar/%1/Amount").arg(slot)), amount) << slot;

    Win(Daily(12));
    // Read between the win and the ad, so the expected label is worked out from the single score
    // and not from the doubled one.
    const QString doubled = QString::number(2 * UserStorage::Instance().DailyScore());
    Double();
    Game.Wait(SecondsToPay);
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 20});
    EXPECT_EQ(Game.TextOf("DailyStrip/SlotCoins/Amount"), "+20");
    EXPECT_EQ(Game.TextOf("DailyStrip/SlotScore/Amount"), '+' + doubled);
    EXPECT_EQ(QString::number(UserStorage::Instance().DailyScore()), doubled);
    // The spaces make the number match as a whole: 170 would not be found inside 1170.
    EXPECT_TRUE(Game.TextOf("ScoreMessage").contains(' ' + doubled + ' ')) << Game.TextOf("ScoreMessage").toStdString();
}

TEST_F(ResultPopup, EverySlotShowsItsCountWhetherOrNotTheLevelPaysIt)
{
    // Type 3 pays keys and type 1 coins. The first entry, of type 0, pays nothing, yet its count
    // of 4 still stands on the first slot.
    Sdk.RemoteValues["_reward_level_config"] = "[{count:4, type:0},{count:2, type:3},{count:3, type:1}]";
    Game.Start();
    const LevelData free = WithMateInOne(LevelManager::Instance().LevelListFree.front());
    for (const auto& [level, paid] : {std::pair{Hard(), Wallet{.Keys = 2, .Coins = 3}}, {free, Wallet{}}}) {
        Win(level);
        Game.Wait(SecondsToPay);
        EXPECT_EQ(Before.Gained(), paid) << level.Title.toStdString();
        for (const auto& [slot, amount] : {std::pair{"SlotEnergy", "+4"}, {"SlotKey", "+2"}, {"SlotCoins", "+3"}}) {
            EXPECT_EQ(Game.TextOf(QString("RewardBar/%1/Amount").arg(slot)), amount) << slot;
            // The step that pays nothing is reached and coloured as the others are.
            const QQuickItem& shown = Game.Get(QString("RewardBar/%1").arg(slot));
            // The free level pays nothing, so its slots show the same counts but are neither
            // reached nor coloured.
            const bool isPaid = level.LevelType == LevelTargetEnum::OtherHard;
            EXPECT_EQ(std::pair(shown.property("reached").toBool(), shown.property("colored").toBool()),
                      std::pair(isPaid, isPaid))
                << slot;
        }
        EXPECT_FALSE(Game.IsShown("NoReward"));
    }
    // The last round was the free level, whose bar must not have filled.
    EXPECT_EQ(Game.Get("RewardFill").property("value").toDouble(), 0);
}

TEST_F(ResultPopup, ASkippedAdDoublesNothing)
{
    Ads.NextEnding = FakeAdsSdk::Ending::Skipped;
    Game.Start();
    Win(Light());
    Double();
    Game.Wait(SecondsToPay);
    // A light level pays 1 energy, so a double given by mistake would show as 2.
    EXPECT_EQ(Before.Gained(), Wallet{.Energy = 1});
}

TEST_F(ResultPopup, LeavingAtOnceLosesNeitherTheRewardNorItsDouble)
{
    Ads.HasFill = false;
    Game.Start();
    Win(Hard());
    // No wait after the win: the reward has to be stored before the popup has shown it.
    Game.Restart();
    EXPECT_EQ(Before.Gained(), (Wallet{1, 2, 3}));

    Win(Light());
    // Tapped directly, since Double() would wait for the end and the back key has to come in the
    // middle.
    Game.Tap("BtnRewardX2");
    Game.PressBack();
    Game.Wait(1);
    // The back key did not break off the wait for an ad. When the wait ends without one, the
    // double is given all the same, as the 2 energy below show.
    EXPECT_TRUE(Game.Get("AdWaiter").property("running").toBool());
    Game.WaitUntil([&] { return !Game.IsShown("BtnRewardX2"); });
    Game.PressBack();
    Game.WaitForScene("Riddles");
    EXPECT_EQ(Before.Gained(), Wallet{.Energy = 2});
}

TEST_F(ResultPopup, AFaultyTablePaysOnlyWhatItStatesSoundly)
{
    // An unknown type and a negative count are passed over while the sound entry beside them still
    // pays, so the second table gives 7 keys. A table that cannot be read pays nothing.
    const std::pair<const char*, Wallet> tables[] = {
        {"[{count:4, type:1}]", {.Coins = 4}},
        {"[{count:1, type:9},{count:-2, type:3},{count:7, type:3}]", {.Keys = 7}},
        {"[{count", {}}};
    for (int index = 0; const auto& [table, paid] : tables) {
        Sdk.RemoteValues["_reward_level_config"] = table;
        // A new run is needed for the changed table to be taken up.
        index == 0 ? Game.Start() : Game.Restart();
        // Each round takes another hard level, because one that is solved pays nothing again. The
        // index moves on only here, after the choice between start and restart.
        Win(WithMateInOne(LevelManager::Instance().LevelListOtherHard.at(index++)));
        Game.Wait(SecondsToPay);
        EXPECT_EQ(Before.Gained(), paid) << table;
        EXPECT_EQ(Game.IsShown("BtnRewardX2"), paid != Wallet{}) << table;
    }
}

TEST_F(ResultPopup, ASolvedLevelPaysNothingAgainAndKeepsItsScoreThroughALoss)
{
    Game.Start();
    Win(Light());
    const int score = LevelsStorage::Instance().Score();
    Win(Light());
    Game.Wait(SecondsToPay);
    // Win() noted the wallet anew, so the reward of the first win does not count here.
    EXPECT_EQ(Before.Gained(), Wallet{});
    EXPECT_TRUE(Game.IsShown("NoReward"));
    EXPECT_FALSE(Game.IsShown("BtnRewardX2"));

    Player.Open(Light());
    Player.Lose();
    EXPECT_TRUE(Game.TextOf("ScoreMessage").contains(" 0 "));
    Game.Tap("BtnRestart");
    Player.WaitForMatch();
    EXPECT_EQ(Player.PiecesOnScreen(), Player.PiecesOf(Light().FEN));
    EXPECT_EQ(LevelsStorage::Instance().Score(), score);
}

TEST_F(ResultPopup, ADayPaysOnceAndItsDoubleIncludesTheScore)
{
    Game.Start();
    const UserStorage* user = &UserStorage::Instance();
    Win(Daily(12));
    const int score = user->DailyScore();
    EXPECT_TRUE(user->IsDailyComplete({2024, 5, 12}));
    EXPECT_EQ(Game.TextOf("SlotCoins/Amount"), "+10");
    Double();
    EXPECT_EQ(Game.TextOf("SlotScore/Amount"), '+' + QString::number(2 * score));
    Game.Restart();
    // Fetched again, as the pointer from before the restart belongs to the earlier run.
    user = &UserStorage::Instance();
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 20});

    Win(Daily(12));
    Game.Wait(SecondsToPay);
    EXPECT_EQ(Before.Gained(), Wallet{});
    EXPECT_EQ(user->DailyScore(), 2 * score);
    EXPECT_FALSE(Game.IsShown("BtnRewardX2"));
}

TEST_F(ResultPopup, ADayPlayedAgainFromNextIsScoredAgainAndCountedOnce)
{
    Game.Start();
    Win(Daily(12));
    const int score = UserStorage::Instance().DailyScore();
    const QString message = Game.TextOf("ScoreMessage");
    EXPECT_TRUE(message.contains(QString(" %1 ").arg(score))) << message.toStdString();

    Game.Tap("BtnNext");
    Player.WaitForMatch();
    Player.Win();
    // The same day with the same moves earns the same score, so the message repeats word for word
    // while the day's total stays as it was.
    EXPECT_EQ(Game.TextOf("ScoreMessage"), message);
    EXPECT_EQ(UserStorage::Instance().DailyScore(), score);
    Game.Wait(SecondsToPay);
    // The second match was won through Player and not through Win(), so Before dates from the
    // first one and the 10 coins cover both wins.
    EXPECT_EQ(Before.Gained(), Wallet{.Coins = 10});
}

TEST_F(ResultPopup, ADayThatPaysInScoreCannotBeDoubled)
{
    Game.Start();
    Win(Daily(14));
    Game.Wait(SecondsToPay);
    // The slot and the stored score show the same 170; with no goods paid, there is nothing for an
    // ad to double.
    EXPECT_EQ(Game.TextOf("SlotScore/Amount"), "+170");
    EXPECT_EQ(UserStorage::Instance().DailyScore(), 170);
    EXPECT_EQ(Before.Gained(), Wallet{});
    EXPECT_FALSE(Game.IsShown("BtnRewardX2"));
}

TEST_F(ResultPopup, ItsMarksLieOnTheSquaresOfTheMatchForBothColours)
{
    using enum BasePlane::TypeViewPlane;
    Game.Start();
    for (const int side : {1, -1}) {
        const LevelData level =
            *std::ranges::find(LevelManager::Instance().LevelListOtherLight, side, &LevelData::PieceColor);
        for (const bool wins : {false, true}) {
            Player.Open(level);
            wins ? Player.Win() : Player.Lose();
            // Guards the comparison below, which would also hold if both sides were empty: a win
            // has to leave a check mark and a loss a selected square.
            EXPECT_NE(Player.Marked(wins ? Check : Select), "");
            for (const auto mark : {Hint, Select, Check})
                EXPECT_EQ(MarkedInPicture(mark, side < 0), Player.Marked(mark)) << "side " << side << ", wins " << wins;
        }
    }
}

TEST_F(ResultPopup, AFailedSaveIsToldAndTheGroupPageOpens)
{
    Game.Options.Settings.PlayersGroup = "https://example.org/players";
    Game.Start();
    Win(Light());
    Game.Tap("PopupWinLose/BtnGroup");
    EXPECT_EQ(Game.Device.OpenedUrls, std::vector{QUrl("https://example.org/players")});

    Game.Tap("BtnGallery");
    // The picture is not saved within the tap, so the test waits until the gallery has been asked.
    Game.WaitUntil([&] { return !Gallery.FileName.isEmpty(); });
    // The level's number runs straight into the date: level 12 would give 1205_15_2024_12_00_. The
    // game's clock stands at noon on 15 May 2024.
    EXPECT_TRUE(Gallery.FileName.contains(QString::number(Light().LevelNumber) + "05_15_2024_12_00_"));
    EXPECT_TRUE(Game.Toasts.contains("Sorry, that didn't work. Please try again."));
}

} // namespace
