/*
 * Turns game events into clips and vibrations. The named effects run through PlaySound, which
 * looks a clip up once, caches it and plays it while _isMusicOn is set; PlayPopupSettingBtn goes
 * straight to the output instead. Both record the clip in _soundClip, which SoundClipLength later
 * measures from its WAV header. Initialize comes first, since it copies the player's setting into
 * _isMusicOn, which starts as false.
 */
#include "gameplay/sound/AudioManager.h"

#include "framework/base/DebugLogger.h"
#include "framework/settings/AppSettings.h"
#include "gameplay/sound/SoundConstants.h"
#include "platform/ports/IDevice.h"
#include "platform/ports/IRandom.h"
#include "platform/ports/ISoundOutput.h"
#include "platform/ui/Sprite.h"
#include "services/localization/LocalizationManager.h"

#include <QDataStream>
#include <QFile>

using namespace SoundConstants;

namespace {

QString GetAudioLocale()
{
    const QString locale = LocalizationManager::CurrentLocale();
    return std::ranges::find(LocaleAudio, locale) != LocaleAudio.end() ? locale : LocalesHelper::DefaultLocale;
}

// The leading colon makes QFile look in Qt's resources, as it cannot open a qrc URL. Only the
// folder is lowercased, so the name must match the file's case.
QUrl FindClip(const QString& name)
{
    const QUrl clip = AssetUrl(QString(MusicPath).toLower() + name + ".wav");
    return QFile::exists(':' + clip.path()) ? clip : QUrl();
}

/// The length of a WAV clip from its header, or 0 for anything that is not one.
double WavSeconds(const QUrl& clip)
{
    QFile file(':' + clip.path());
    if (clip.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    std::array<char, 4> id{};
    quint32 size = 0;
    if (stream.readRawData(id.data(), 4) != 4 || std::string_view(id.data(), 4) != "RIFF" || stream.skipRawData(8) != 8)
        return 0;
    quint32 byteRate = 0;
    while (stream.readRawData(id.data(), 4) == 4) {
        stream >> size;
        const std::string_view chunk(id.data(), 4);
        // Seconds are bytes of sound over bytes per second: 352800 / 176400 gives 2. A data chunk
        // that comes before the format finds the rate still at 0 and yields 0.
        if (chunk == "data")
            return byteRate > 0 ? double(size) / byteRate : 0;
        if (chunk == "fmt " && size >= 12) {
            stream.skipRawData(8);
            stream >> byteRate;
            // Twelve bytes of the chunk are read by now, so a 16-byte one has 4 left to skip.
            size -= 12;
        }
        // Chunks are padded to an even length.
        if (stream.skipRawData(int(size + size % 2)) != int(size + size % 2))
            return 0;
    }
    return 0;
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
    // The exchange stores the new value in either case and hands back the old one, so the stop
    // runs on the change from on to off alone.
    if (std::exchange(_isMusicOn, isOn) && !isOn)
        StopPlayingSound();
}

void AudioManager::SetIsSoundOn(bool isOn)
{
    // Off needs no stop, as the music player never has a clip to play.
    _isSoundOn = isOn;
    PlayMusic();
}

void AudioManager::PauseBackgroundMusic(bool pause)
{
    if (!_isSoundOn)
        return;
    _bgMusicPaused = pause;
    if (!pause)
        PlayMusic();
}

void AudioManager::PlayMusic()
{
    if (_isSoundOn && !_bgMusicPaused && !_musicClip.isEmpty())
        Resolve<ISoundOutput>().Play(_musicClip);
}

double AudioManager::SoundClipLength() const
{
    return WavSeconds(_soundClip);
}

double AudioManager::MusicClipLength() const
{
    return WavSeconds(_musicClip);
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
    // Move has an empty name in the list and stays silent. The enum value is the index, so
    // CheckMate with the locale "ru" gives entry 2 and "Check_and_Mate_ru".
    if (type != ActionType::Move)
        PlaySound(QString("%1_%2").arg(ListSoundChessAction.at(static_cast<std::size_t>(type)), GetAudioLocale()));
}

bool AudioManager::PlayPopupSound(ListUIEffectType effect)
{
    return PlayPopupSound(static_cast<int>(effect));
}

bool AudioManager::PlayPopupSound(int index)
{
    if (index >= 0 && index < std::ssize(ListUIEffect))
        PlaySound(ListUIEffect[static_cast<std::size_t>(index)]);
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
    if (clip.isEmpty())
        return false;
    _soundClip = clip;
    Resolve<ISoundOutput>().Play(clip);
    return true;
}

void AudioManager::StopPlayingSound()
{
    // With the clip forgotten, SoundClipLength returns 0 until another one plays.
    _soundClip.clear();
    Resolve<ISoundOutput>().StopAll();
}

void AudioManager::PlayVibro(ActionType action)
{
    const bool isOn = AppSettings::IsVibroOn();
    DebugLogger::Log(QString("IsVibroAvailable = %1").arg(isOn ? "True" : "False"));
    if (isOn && action != ActionType::Pat)
        Resolve<IDevice>().Vibrate(action == ActionType::Check ? Vibration::Wrong : Vibration::Right);
}

bool AudioManager::PlaySound(const QString& name)
{
    // A missing clip is stored too, as an empty URL, so its file is looked for just once.
    if (!_soundsStorage.contains(name))
        _soundsStorage.insert(name, FindClip(name));
    const QUrl clip = _soundsStorage.value(name);
    if (_isMusicOn && !clip.isEmpty()) {
        _soundClip = clip;
        Resolve<ISoundOutput>().Play(clip);
    }
    return !clip.isEmpty();
}

void AudioManager::PlayOneOf(std::span<const char* const> names)
{
    // Relies on Integer leaving out its upper bound: three names give (0, 3), and the last valid
    // index is 2.
    PlaySound(names[Resolve<IRandom>().Integer(0, static_cast<int>(names.size()))]);
}
