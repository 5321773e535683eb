/*
 * Checks which clips and vibrations the sound manager asks for, using the harness's recorders in
 * place of real output. Each test changes a setting, a language or the chosen effect and then
 * compares the recorded names in order. The first test instead looks up the names from the
 * constants among the embedded resources.
 */
#include "gameplay/sound/AudioManager.h"

#include "framework/settings/AppSettings.h"
#include "gameplay/sound/SoundConstants.h"
#include "services/localization/LocalizationManager.h"
#include "support/GameHarness.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public testing::Test
{
protected:
    AudioManagerTest()
    {
        game.Start();
        // Anything played during the start is dropped, so a test sees only its own sounds.
        game.Sounds.Played.clear();
    }

    static AudioManager& Audio() { return *AudioManager::Instance(); }

    GameHarness game;
};

TEST_F(AudioManagerTest, EveryNamedClipIsShipped)
{
    using namespace SoundConstants;
    QStringList names;
    // Takes any number of lists and appends them one after another, turning each into a list of
    // strings first.
    const auto add = [&](const auto&... lists) { (names.append(QStringList(lists.begin(), lists.end())), ...); };
    add(ListSoundChessDrop, ListSoundChessStep, ListUIEffect, ListDailyOffer, WinPopup);
    // The first action word is skipped. Each other one needs a clip for every audio locale, such
    // as Check_pt-BR.
    for (const char* word : std::span(ListSoundChessAction).subspan(1)) {
        for (const char* locale : LocaleAudio)
            names << QString("%1_%2").arg(word, locale);
    }
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(":/assets/sounds/" + name + ".wav")) << name.toStdString();
}

TEST_F(AudioManagerTest, SoundsFollowTheSettingWithoutARestart)
{
    // A fixed random number makes the choice among several clips predictable, so exact names can
    // be compared below.
    game.Random.Always = 0.999;
    AppSettings::SetIsMusicOn(false);
    Audio().PlayStepSound();
    EXPECT_THAT(game.Sounds.Played, IsEmpty());

    AppSettings::SetIsMusicOn(true);
    Audio().PlayStepSound();
    Audio().PlayDropSound();
    Audio().OpenWinPopup(false);
    // The first letter of the two step clips is a Cyrillic one that looks like a Latin c. A name
    // typed with the Latin letter would not match.
    EXPECT_THAT(game.Sounds.Played, ElementsAre("\u0441hess_step03", "\u0441hess_step&drop", "lose"));
}

TEST_F(AudioManagerTest, AnAnnouncementIsInThePlayersLanguageOrElseInEnglish)
{
    for (const char* locale : {"pt-BR", "th"}) {
        LocalizationManager::Instance().ReInitialize(locale);
        Audio().PlayActionSound(ActionType::Check);
        Audio().PlayActionSound(ActionType::Move);
    }
    // Four calls leave two entries: a plain move is not announced, and Thai falls back to the
    // English clip.
    EXPECT_THAT(game.Sounds.Played, ElementsAre("Check_pt-BR", "Check_en-US"));
}

TEST_F(AudioManagerTest, AnEffectIsPlayedByItsPlaceAndTheLastOneTellsItsLength)
{
    AppSettings::SetIsMusicOn(true);
    EXPECT_EQ(Audio().SoundClipLength(), 0);
    EXPECT_TRUE(Audio().PlayPopupSound(2));
    // An index outside the list, below or above, still returns true but plays nothing, so one clip
    // is recorded for three calls.
    EXPECT_TRUE(Audio().PlayPopupSound(-1));
    EXPECT_TRUE(Audio().PlayPopupSound(8));
    EXPECT_THAT(game.Sounds.Played, ElementsAre("ButtonClick"));
    // 3223 samples at 22.05 kHz.
    EXPECT_NEAR(Audio().SoundClipLength(), 0.146, 0.001);

    Audio().StopPlayingSound();
    EXPECT_EQ(Audio().SoundClipLength(), 0);
}

TEST_F(AudioManagerTest, TheMusicSideStaysSilentAsThereIsNoMusic)
{
    for (const bool isOn : {false, true}) {
        Audio().SetIsSoundOn(isOn);
        Audio().PauseBackgroundMusic(true);
        Audio().PauseBackgroundMusic(false);
        // The switch is remembered in both positions, even though pausing and resuming have
        // nothing to play.
        EXPECT_EQ(Audio().IsSoundOn(), isOn);
    }
    EXPECT_EQ(Audio().MusicClipLength(), 0);
    EXPECT_THAT(game.Sounds.Played, IsEmpty());
}

TEST_F(AudioManagerTest, OnlyStalemateNeverVibratesAndNothingDoesWithTheSettingOff)
{
    for (const bool isOn : {true, false}) {
        AppSettings::SetIsVibroOn(isOn);
        for (const ActionType action : {ActionType::Move, ActionType::Check, ActionType::CheckMate, ActionType::Pat})
            Audio().PlayVibro(action);
    }
    // All three come from the first round: a move, a check and a mate, in that order. Stalemate
    // adds nothing, and neither does the second round with the setting off.
    EXPECT_THAT(game.Device.Vibrations, ElementsAre(Vibration::Right, Vibration::Wrong, Vibration::Right));
}

} // namespace
