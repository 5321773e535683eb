/*
 * Runs the services on a fake clock and checks which reminders reach the fake system, with what
 * texts and delays. Each test starts the services, which also initialises the manager, lets game
 * time run past the fifth second, and reads the ids from the fake's list. The fake device and the
 * fake list outlive a stop, so a test can run the game twice and judge both runs together.
 */
#include "framework/base/ITextSource.h"
#include "platform/desktop/DesktopDevice.h"
#include "services/ServicesRoom.h"
#include "services/reminders/LocalNotificationManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

class Reminders : public ServicesRoom
{
protected:
    void Start()
    {
        StartServices();
        LocalNotificationManager::Instance().Init();
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const INotifications::Request& request : Scheduled)
            ids.push_back(request.Id);
        return ids;
    }

    // A reference to the fake's own list, so it shows later changes without being fetched again.
    const std::vector<INotifications::Request>& Scheduled = Game.Notifications.Scheduled;
};

TEST_F(Reminders, ThreeReachTheSystemFiveSecondsAfterTheStart)
{
    // The expected delays belong to this start time: 14:00 on 15 May plus 23 hours is 13:00 on the
    // 16th, plus 3 days 4 hours is 18:00 on the 18th, plus 5 days 6 hours is 20:00 on the 20th.
    Game.Clock.Set(QDateTime(QDate(2024, 5, 15), QTime(14, 0)));
    Game.Random.Always = 0.9;
    Start();
    Game.Wait(4.9);
    EXPECT_THAT(Ids(), IsEmpty());
    Game.Wait(0.2);
    ASSERT_THAT(Ids(), ElementsAre(100, 101, 102));

    const struct
    {
        const char* Title;
        const char* Message;
        int Delay;
        int Repeat;
    } expected[] = {
        {"local_1_title_2", "local_1_message", 23 * Hour, Day},
        {"local_2_title", "local_2_message", 3 * Day + 4 * Hour, 3 * Day},
        {"local_3_title", "local_3_message", 5 * Day + 6 * Hour, 5 * Day},
    };
    const auto& texts = Resolve<ITextSource>();
    for (std::size_t i = 0; i < Scheduled.size(); ++i) {
        // Were a lookup to give back the key itself, the next check would pass with a raw key as
        // the title. This one rules that out.
        EXPECT_NE(Scheduled[i].Title, expected[i].Title);
        EXPECT_EQ(Scheduled[i].Title, texts.GetString(expected[i].Title));
        EXPECT_EQ(Scheduled[i].Message, texts.GetString(expected[i].Message));
        // Five seconds of the delay have gone by when the request is made: 23 hours are 82800 s,
        // so about 82795 s are left.
        EXPECT_NEAR(Scheduled[i].DelaySeconds, expected[i].Delay - 5, 1);
        EXPECT_EQ(Scheduled[i].RepeatSeconds, expected[i].Repeat);
        EXPECT_EQ(Scheduled[i].Link, "orlendo://notification?");
    }
}

TEST_F(Reminders, APauseClearsThemAndAResumeSendsThoseStillAhead)
{
    Start();
    Game.Wait(5.1);
    Game.Pause();
    EXPECT_THAT(Ids(), IsEmpty());

    // Two days go past the time of reminder 100, while 101 and 102 are still to come.
    Game.Clock.AdvanceDays(2);
    Game.Resume();
    // Resume has already run two frames here, so the reminders do not come back at once.
    EXPECT_THAT(Ids(), IsEmpty());
    Game.Wait(2);
    EXPECT_THAT(Ids(), ElementsAre(101, 102));
}

TEST_F(Reminders, AfterARefusalNothingIsSentUntilTheNextRunWhichDoesNotAskAgain)
{
    Game.Device.HasPermissions = false;
    Start();
    Game.Device.AnswerPermission(false);
    Game.Wait(5.1);
    EXPECT_THAT(Ids(), IsEmpty());
    EXPECT_FALSE(Game.Notifications.HasChannel);

    Game.Stop();
    Start();
    Game.Wait(5.1);
    EXPECT_THAT(Ids(), ElementsAre(100, 101, 102));
    // The list covers both runs, so a single entry proves that the second run did not ask.
    EXPECT_THAT(Game.Device.RequestedPermissions, ElementsAre(Permission::PostNotifications));
}

TEST_F(Reminders, AGrantedPermissionLetsThemThroughInTheSameRun)
{
    Game.Device.HasPermissions = false;
    Start();
    Game.Device.AnswerPermission(true);
    Game.Wait(5.1);

    EXPECT_THAT(Ids(), ElementsAre(100, 101, 102));
}

TEST_F(Reminders, AnOldSystemGetsThemWithoutEmojiAndTheDesktopWithThem)
{
    struct EmojiTexts : ITextSource
    {
        QString GetString(const QString& /*key*/) const override
        {
            // Holds a joined emoji with a skin tone, a pawn, a flag and a keycap. The keycap
            // contains a plain digit 2, which must go with it, while the ordinary 1 at the start
            // must stay: "1 ход!".
            return "1 ход👩🏽‍🚀♟️🇧🇷2️⃣!";
        }
    } texts;
    DesktopDevice desktop;

    const struct
    {
        int Api;
        bool OnTheDesktop;
        // The limit lies between 22 and 23. On the desktop the emoji stay although the fake's
        // level is 0.
        bool KeepsEmoji;
    } cases[] = {{22, false, false}, {23, false, true}, {0, true, true}};
    for (const auto& each : cases) {
        Game.Device.Api = each.Api;
        Start();
        // Replaced in each round, because each start is a new run, and before the wait, because
        // the texts are read when the reminders go out.
        Container::Current().Provide<EmojiTexts, ITextSource>(texts);
        if (each.OnTheDesktop)
            Container::Current().Provide<DesktopDevice, IDevice>(desktop);
        Game.Wait(5.1);
        EXPECT_EQ(Scheduled.at(0).Title, each.KeepsEmoji ? texts.GetString({}) : "1 ход!") << "API level " << each.Api;
        Game.Stop();
    }
}

} // namespace
