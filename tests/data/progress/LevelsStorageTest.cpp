/*
 * Follows saved games through the store: Play or UpdateLevelProgress writes a level's own file,
 * enters it in list.save, updates the counts, raises events and tells the cloud. Launching again
 * reads it all back from disk, so what holds after a second Launch was really saved. Built-in and
 * custom levels have separate number ranges and files, such as 2.save and Custom/2_custom.save,
 * and daily puzzles are not stored here. In these tests an untouched level stands at WhiteMateFen
 * and a played one at BlackMateFen.
 */
#include "data/DataRoom.h"
#include "data/progress/ProgressHelpers.h"
#include "framework/constants/ConstantGame.h"

#include <gmock/gmock.h>

using enum LevelTargetEnum;
using testing::ElementsAre;

namespace {

class LevelsStorageTest : public testing::Test, public DataRoom
{
protected:
    std::vector<LevelListItem> ListOnDisk() const
    {
        // Reads the file rather than the store's memory; value() throws if the file holds no list,
        // which fails the test.
        return LevelListItem::ListFromJson(File::ReadAllText(Path("list.save"))).value();
    }

    // Records the names of events in the order they are raised. What happened before this call is
    // not recorded, so tests make their preparations first.
    void NoteEvents()
    {
        const auto note = [this](Event<>& event, const char* name) {
            event.Subscribe(&Listener, [this, name] { Events << name; });
        };
        note(Store().UpdateLevel, "level");
        note(Store().UpdateCustomLevel, "custom");
        note(Store().UpdateLevelComplete, "counted");
        note(Store().DeleteCustomLevel, "deleted");
        note(Store().ResetLevel, "reset");
    }

    QStringList Events;
};

} // namespace

TEST_F(LevelsStorageTest, FirstStartMakesTheFoldersAndAnEmptyList)
{
    Launch();

    for (const char* folder : {"Custom", "Avatar", "Other"})
        EXPECT_TRUE(Directory::Exists(Path(folder))) << folder;
    EXPECT_EQ(File::ReadAllText(Path("list.save")), "[]");
    EXPECT_EQ(Store().LevelsProgress.at(4)->LevelData, *Catalogue().FindLevel(4));
    EXPECT_EQ(Store().GetCountOpenLevels(), 0);
}

TEST_F(LevelsStorageTest, ASaveIsListedOnceCopiedToTheCloudAndThereAtTheNextStart)
{
    Launch();
    Cloud.SignedIn = true;
    NoteEvents();
    Play(MakeLevel(2));
    // A copy, so that the comparison after the next launch does not depend on the object the store
    // held.
    const LevelProgress saved = *Play(MakeLevel(2), 20);

    // The leaderboard hears of a score before the cloud copy is asked for.
    EXPECT_THAT(Cloud.Calls, ElementsAre("score 0", "send 2.save with list", "score 20", "send 2.save"));
    EXPECT_THAT(Events, ElementsAre("counted", "level", "counted", "level"));
    EXPECT_THAT(ListOnDisk(), ElementsAre(LevelListItem{2, false, BlackMateFen}));

    Launch();
    EXPECT_EQ(*Store().LevelsProgress[2], saved);
    EXPECT_TRUE(Store().IsLevelWasCompleted(2));
    // The flag asks for custom level 2, which is another level than the built-in 2.
    EXPECT_FALSE(Store().IsLevelWasCompleted(2, true));
}

TEST_F(LevelsStorageTest, ASaveAnswersFalseForABuiltInLevelAndForACustomOneWhetherFewerAreInProgressThanItsNumber)
{
    Launch();
    const auto save = [](const LevelData& level) {
        return Store().UpdateLevelProgress(level, std::make_shared<LevelProgress>(), "{}");
    };
    EXPECT_FALSE(save(MakeLevel(2)));
    // No custom level is in progress yet, and 0 is fewer than 2. This save makes it one, which is
    // not fewer than 1, so the next answer is false.
    EXPECT_TRUE(save(MakeLevel(2, Custom)));
    EXPECT_FALSE(save(MakeLevel(1, Custom)));
}

TEST_F(LevelsStorageTest, PlayingALevelAgainNeverLowersItsScore)
{
    Launch();
    Play(MakeLevel(2), 30);
    Play(MakeLevel(2), 0);

    Launch();
    EXPECT_EQ(Store().LevelsProgress[2]->Score, 30);
}

TEST_F(LevelsStorageTest, CountsSolvedAndStartedLevelsButNotCustomOnes)
{
    LevelList pack{MakeLevel(0, Free),      MakeLevel(1, Free),      MakeLevel(2, OtherMedium),
                   MakeLevel(3, OtherHard), MakeLevel(4, Undefined), MakeLevel(5, Custom)};
    // Of the Custom type but not flagged as custom, so its points still count towards the score
    // below.
    pack[5].IsCustom = false;
    Ship(AppPath::LevelsFile(), pack);
    Launch();
    for (const LevelData& level : pack)
        Play(level, level.LevelNumber == 1 ? 0 : 10);
    Play(MakeLevel(0, Custom), 500);
    User().SetDailyScore(7);

    EXPECT_THAT((std::array{Store().MaxOpenLevelFree, Store().MaxOpenLevelOtherLight, Store().MaxOpenLevelOtherMedium,
                            Store().MaxOpenLevelOtherHard, Store().MaxOpenLevelHystory}),
                ElementsAre(1, 0, 1, 1, 1));
    EXPECT_EQ(Store().MaxOpenLevelAll, 4);
    EXPECT_EQ(Store().MaxStartedLevelAll, 1);
    EXPECT_EQ(Store().GetCountOpenLevels(), 4);
    EXPECT_EQ(Store().GetCountOpenLevels(pack[2]), 1);
    EXPECT_EQ(Store().GetCountOpenLevels(pack[4]), 0);
    EXPECT_THROW(Store().GetCountOpenLevels(MakeLevel(0, Daily)), std::out_of_range);
    // Five levels of the pack bring 10 points each and the daily score adds 7. The 500 points of
    // the custom level stay out.
    EXPECT_EQ(Store().Score(), 57);
}

TEST_F(LevelsStorageTest, ResetLeavesAFreshUnlockedProgressAndTheListAlone)
{
    Launch();
    Play(MakeLevel(1), 10);
    Play(MakeLevel(1, Custom), 10);
    NoteEvents();
    Store().ResetLevelProgress(*Store().FindProgress(1)->LevelData);
    Store().ResetLevelProgress(*Store().FindCustomProgress(1)->LevelData);

    // A built-in reset raises "level" before "counted", a custom one the other way round; "reset"
    // comes last in both.
    EXPECT_THAT(Events, ElementsAre("level", "counted", "reset", "counted", "level", "reset"));
    EXPECT_EQ(ListOnDisk().size(), 2u);
    EXPECT_TRUE(LevelProgress::FromJson(File::ReadAllText(Path("Custom/1_custom.save")))->IsCustom);

    Launch();
    for (const LevelProgressPtr& progress : {Store().FindProgress(1), Store().FindCustomProgress(1)}) {
        EXPECT_TRUE(progress->IsUnloked);
        EXPECT_FALSE(progress->IsStarted() || progress->IsFinished());
    }
    // A built-in level comes back without a position, since the pack has it. A custom level keeps
    // its starting position, because no pack could supply it.
    EXPECT_TRUE(Store().FindProgress(1)->LastFEN.isNull());
    EXPECT_EQ(Store().FindCustomProgress(1)->LastFEN, WhiteMateFen);
}

TEST_F(LevelsStorageTest, AResetOfALevelThatHoldsNoGameWritesNothing)
{
    Launch();
    NoteEvents();
    Store().ResetLevelProgress(MakeLevel(1));
    EXPECT_FALSE(QFile::exists(Path("1.save")));

    // What paying for a locked level leaves: opened, with no game in it yet.
    const LevelData bought = MakeLevel(2);
    const auto unlocked = std::make_shared<LevelProgress>(true);
    unlocked->LastFEN = bought.FEN;
    unlocked->LevelData = bought;
    // Saving writes 2.save, so the reset now meets a file. It must leave that file, the position
    // and the unlocking as they are.
    Store().UpdateLevelProgress(bought, unlocked, {});
    const QByteArray saved = File::ReadAllBytes(Path("2.save"));
    Store().ResetLevelProgress(bought);
    EXPECT_EQ(File::ReadAllBytes(Path("2.save")), saved);
    EXPECT_EQ(Store().FindProgress(2)->LastFEN, bought.FEN);
    EXPECT_FALSE(Events.contains("reset"));
}

TEST_F(LevelsStorageTest, ADailyPuzzleTouchesNoLevelOfTheSameNumber)
{
    Launch();
    const LevelProgressPtr solved = Play(MakeLevel(3), 10);
    NoteEvents();

    // Number 3 is shared with the solved built-in level, and 2160 lies outside the pack of five.
    // Neither playing nor resetting the puzzle may reach an entry of the store.
    for (const int number : {3, 2160}) {
        Play(MakeLevel(number, Daily), 50);
        Store().ResetLevelProgress(MakeLevel(number, Daily));
    }

    EXPECT_EQ(Store().LevelsProgress[3], solved);
    EXPECT_TRUE(Events.isEmpty());
    EXPECT_FALSE(Store().IsLevelWasCompleted(2160));
}

TEST_F(LevelsStorageTest, FindsCustomLevelsAcrossGapsAndNeverReusesANumberInUse)
{
    Launch();
    EXPECT_EQ(Store().NextCustomLevelNumber(), 0);
    // Saved out of order and with gaps. The next number is one above the highest, so 11 and not
    // the free 1.
    for (const int number : {10, 0, 2})
        Play(MakeLevel(number, Custom));
    EXPECT_EQ(Store().NextCustomLevelNumber(), 11);
    // Ends like a save but has no level number in its name. It adds to LevelCustomCount, giving 4,
    // but gets no entry in the list; the text file adds to neither.
    File::WriteAllText(Path("Custom/stray.save"), "");
    File::WriteAllText(Path("Custom/notes.txt"), "");

    Launch();
    EXPECT_EQ(ConstantGame::LevelCustomCount(), 4);
    EXPECT_THAT(ListOnDisk(), ElementsAre(LevelListItem{0, true, BlackMateFen}, LevelListItem{2, true, BlackMateFen},
                                          LevelListItem{10, true, BlackMateFen}));
    EXPECT_TRUE(Store().ProgressOf(MakeLevel(2, Custom))->IsStarted());
    EXPECT_FALSE(Store().ProgressOf(MakeLevel(2))->IsStarted());
}

TEST_F(LevelsStorageTest, DeletingACustomLevelRemovesItsFileEntryAndCloudCopy)
{
    Launch();
    Play(MakeLevel(0));
    const LevelProgressPtr custom = Play(MakeLevel(0, Custom));
    NoteEvents();
    Cloud.Calls.clear();

    Store().DeleteCustomLevelProgress(custom);
    // The second deletion finds nothing more to remove: it raises the events again but makes no
    // further cloud calls.
    Store().DeleteCustomLevelProgress(custom);

    EXPECT_THAT(Cloud.Calls, ElementsAre("delete 0_custom.save", "send list"));
    EXPECT_THAT(Events, ElementsAre("counted", "deleted", "custom", "counted", "deleted", "custom"));
    // The built-in level of the same number keeps its entry.
    EXPECT_THAT(ListOnDisk(), ElementsAre(LevelListItem{0, false, BlackMateFen}));
    Launch();
    EXPECT_TRUE(Store().LevelCustomProgress.empty());
}

TEST_F(LevelsStorageTest, ClearingSparesTheCustomLevels)
{
    Launch();
    Play(MakeLevel(0), 10);
    Play(MakeLevel(0, Custom));
    Store().ClearProgress();
    // With the date of the last launch gone too, the next start has no earlier day to count from.
    EXPECT_FALSE(Preferences::Instance().HasKey(PreferencesKeys::LastDateLaunch));

    Launch();
    EXPECT_EQ(Store().Score(), 0);
    EXPECT_THAT(ListOnDisk(), ElementsAre(LevelListItem{0, true, BlackMateFen}));
}

TEST_F(LevelsStorageTest, ReloadsWhenASyncHasReplacedFiles)
{
    Launch();
    const LevelProgressPtr running = Play(MakeLevel(1));
    Cloud.SignedIn = true;
    Cloud.CompleteAutorization.Raise();
    LevelProgress fromElsewhere = *running;
    fromElsewhere.Score = 40;
    // Stands in for a file that a sync has replaced, while the store still holds the running match
    // with no points.
    File::WriteAllText(Path("1.save"), fromElsewhere.ToJson());
    Cloud.Calls.clear();

    // The answer says whether files were replaced. After false the store keeps what it has in
    // memory, although the file on disk already differs.
    Cloud.SyncAnswer(false);
    EXPECT_EQ(Store().Score(), 0);
    Cloud.SyncAnswer(true);
    EXPECT_THAT(Cloud.Calls, ElementsAre("score 40", "send list"));

    // The running object still has a score of 0, and saving it must not overwrite the 40 points
    // that came with the sync.
    Store().UpdateLevelProgress(MakeLevel(1), running, "{}");
    Launch();
    EXPECT_EQ(Store().Score(), 40) << "the match that was running kept the downloaded score";
    EXPECT_TRUE(Cloud.SyncAnswer) << "a sign-in that came first is not missed";
}

TEST_F(LevelsStorageTest, KeepsAnUnreadableSaveAsideAndGoesOn)
{
    Launch();
    const QByteArray sound = Play(MakeLevel(0), 10)->ToJson().toUtf8();
    // The last entry is a perfectly readable save, but of level 0: in 1.save it belongs to another
    // level, and as list.save it is no array.
    const QByteArray damaged[] = {"", sound.first(100), "\xff\xfe\x80 garbage", "[1]", R"({"Score":5})", sound};

    for (int round = 1; const QByteArray& bytes : damaged) {
        // The first copy set aside is named ".damaged" and later ones ".damaged-2" to
        // ".damaged-6", so no round overwrites the evidence of an earlier one.
        const QString aside = round == 1 ? ".damaged" : QString(".damaged-%1").arg(round);
        for (const char* name : {"1.save", "Custom/1_custom.save", "list.save"})
            File::WriteAllBytes(Path(name), bytes);

        Launch();
        EXPECT_EQ(Store().Score(), 10);
        // The list is made anew from the saves that can be read, and level 0 is the one left.
        EXPECT_EQ(Store().LevelListItems.size(), 1u);
        // Writes a new 1.save, after which the damaged bytes must still be found under the other
        // name.
        Play(MakeLevel(1));
        EXPECT_EQ(File::ReadAllBytes(Path("1.save" + aside)), bytes);
        EXPECT_EQ(File::ReadAllBytes(Path("Custom/1_custom.save" + aside)), bytes);
        ++round;
    }
}

TEST_F(LevelsStorageTest, ACustomGameNeedsAMoveToBeResumedAndABuiltInOneOnlyAPosition)
{
    Launch();
    QString fen;
    for (const LevelData& level : {MakeLevel(2), MakeLevel(2, Custom)}) {
        const auto resumable = level.IsCustom ? Helpers::GetExsistCustomProgress : Helpers::GetExsistProgress;
        EXPECT_FALSE(Helpers::IsExsistProgress(2, level, fen));
        // Even without a game to resume, fen is filled with the level's starting position.
        EXPECT_EQ(fen, WhiteMateFen);

        const LevelProgressPtr progress = Play(level);
        EXPECT_TRUE(Helpers::IsExsistProgress(2, level, fen));
        EXPECT_EQ(fen, BlackMateFen);
        EXPECT_EQ(resumable(2), progress);

        // Play returned the object the store itself holds, so clearing its moves changes what the
        // helpers see. The position reached remains, which is enough for IsExsistProgress on a
        // built-in level but not on a custom one. The functions that return the progress want a
        // move in both cases.
        progress->_allMove.clear();
        EXPECT_EQ(Helpers::IsExsistProgress(2, level, fen), !level.IsCustom);
        EXPECT_EQ(resumable(2), nullptr);
    }
    // The pack has levels 0 to 4, so number 5 has no entry and the answer is plain false.
    EXPECT_FALSE(Helpers::IsExsistProgress(5, MakeLevel(5), fen));
}
