#pragma once

#include "framework/base/IPopupSounds.h"
#include "framework/base/Singleton.h"

#include <QHash>
#include <QUrl>

#include <span>

/// What happens in a match, for its sound and its vibration.
enum class ActionType
{
    Move,
    Check,
    CheckMate,
    Pat
};

/// The sound effects, the spoken announcements and the vibration, each as far as the settings allow.
class AudioManager : public Singleton<AudioManager>, public IPopupSounds
{
public:
    /// Nothing is heard before this.
    void Initialize();
    bool IsEffectOn() const { return _isMusicOn; }
    /// Switching the effects off also silences those that are playing.
    void SetIsEffectOn(bool isOn);
    /// Whether background music may play. The game ships none, so the music player stays silent either way.
    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool isOn);
    /// Holds the music, or lets it go on, while music is on.
    void PauseBackgroundMusic(bool pause);
    /// The seconds that the clip last played, by the effects or by the music, lasts; 0 without one.
    double SoundClipLength() const;
    double MusicClipLength() const;

    void PlayStepSound();
    /// For a capture.
    void PlayDropSound();
    /// Says check, checkmate or stalemate in the player's language.
    void PlayActionSound(ActionType type);
    bool PlayPopupSound(ListUIEffectType effect = ListUIEffectType::ButtonClick2) override;
    /// By its place among the effects; one that has no place plays nothing.
    bool PlayPopupSound(int index);
    void DailyRewardComplete();
    void DailyRewardBtn();
    void DailyRewardBtnError();
    void OpenWinPopup(bool isWin);
    /// Plays whatever the setting says. False without a clip.
    bool PlayPopupSettingBtn(const QUrl& clip);
    void StopPlayingSound();

    static bool IsVibroAvailable() { return true; }
    void PlayVibro(ActionType action);

private:
    /// Plays while effects are on. False when there is no such clip.
    bool PlaySound(const QString& name);
    void PlayMusic();
    void PlayOneOf(std::span<const char* const> names);

    /// By name; empty for a clip that is missing.
    QHash<QString, QUrl> _soundsStorage;
    /// Whether effects are heard: the player's sound setting.
    bool _isMusicOn = false;
    bool _isSoundOn = true;
    bool _bgMusicPaused = false;
    QUrl _soundClip;
    /// Nothing is ever given to the music player.
    QUrl _musicClip;
    /// The menu's clip, which a scene may give; nothing plays it.
    QUrl SoundMenu;
};
