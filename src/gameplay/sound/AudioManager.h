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
    bool IsEffectOn() const { return _isEffectOn; }
    /// Switching the effects off also silences those that are playing.
    void SetIsEffectOn(bool isOn);

    void PlayStepSound();
    /// For a capture.
    void PlayDropSound();
    /// Says check, checkmate or stalemate in the player's language.
    void PlayActionSound(ActionType type);
    bool PlayPopupSound(ListUIEffectType effect = ListUIEffectType::ButtonClick2) override;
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
    void PlaySound(const QString& name);
    void PlayOneOf(std::span<const char* const> names);

    /// By name; empty for a clip that is missing.
    QHash<QString, QUrl> _soundsStorage;
    bool _isEffectOn = false;
};
