#include "gameplay/sound/AudioManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/SoundConstants.h"
#include "platform/ports/IDevice.h"
#include "platform/ports/IRandom.h"
#include "platform/ports/ISoundOutput.h"
#include "platform/ui/Sprite.h"
#include "services/localization/LocalizationManager.h"

#include <QFile>

using namespace SoundConstants;

namespace {

QString GetAudioLocale()
{
    const QString locale = LocalizationManager::CurrentLocale();
    return std::ranges::find(LocaleAudio, locale) != LocaleAudio.end() ? locale : LocalesHelper::DefaultLocale;
}

QUrl FindClip(const QString& name)
{
    const QUrl clip = AssetUrl("sounds/" + name + ".wav");
    return QFile::exists(':' + clip.path()) ? clip : QUrl();
}

} // namespace

void AudioManager::Initialize()
{
    const auto followSetting = [this] { SetIsEffectOn(AppSettings::IsMusicOn()); };
    followSetting();
    AppSettings::MusicChanged().Subscribe(this, followSetting);
    DebugLogger::Log("Initialized AudioManager complete");
}

void AudioManager::SetIsEffectOn(bool isOn)
{
    if (std::exchange(_isEffectOn, isOn) && !isOn)
        StopPlayingSound();
}

void AudioManager::PlayStepSound()
{
    PlayOneOf(ListSoundChessStep);
}

void AudioManager::PlayDropSound()
{
    PlayOneOf(ListSoundChessDrop);
}

void AudioManager::PlayActionSound(ActionType type)
{
    if (type != ActionType::Move)
        PlaySound(QString("%1_%2").arg(ListSoundChessAction.at(static_cast<std::size_t>(type)), GetAudioLocale()));
}

bool AudioManager::PlayPopupSound(ListUIEffectType effect)
{
    PlaySound(ListUIEffect.at(static_cast<std::size_t>(effect)));
    return true;
}

void AudioManager::DailyRewardComplete()
{
    PlaySound(ListDailyOffer[0]);
}

void AudioManager::DailyRewardBtn()
{
    PlaySound(ListDailyOffer[1]);
}

void AudioManager::DailyRewardBtnError()
{
    PlaySound(ListDailyOffer[2]);
}

void AudioManager::OpenWinPopup(bool isWin)
{
    PlaySound(WinPopup[isWin ? 0 : 1]);
}

bool AudioManager::PlayPopupSettingBtn(const QUrl& clip)
{
    if (!clip.isEmpty())
        Resolve<ISoundOutput>().Play(clip);
    return !clip.isEmpty();
}

void AudioManager::StopPlayingSound()
{
    Resolve<ISoundOutput>().StopAll();
}

void AudioManager::PlayVibro(ActionType action)
{
    const bool isOn = AppSettings::IsVibroOn();
    DebugLogger::Log(QString("IsVibroAvailable = %1").arg(isOn ? "True" : "False"));
    if (isOn && action != ActionType::Pat)
        Resolve<IDevice>().Vibrate(action == ActionType::Check ? Vibration::Wrong : Vibration::Right);
}

void AudioManager::PlaySound(const QString& name)
{
    if (!_soundsStorage.contains(name))
        _soundsStorage.insert(name, FindClip(name));
    if (const QUrl clip = _soundsStorage.value(name); _isEffectOn && !clip.isEmpty())
        Resolve<ISoundOutput>().Play(clip);
}

void AudioManager::PlayOneOf(std::span<const char* const> names)
{
    PlaySound(names[Resolve<IRandom>().Integer(0, static_cast<int>(names.size()))]);
}
