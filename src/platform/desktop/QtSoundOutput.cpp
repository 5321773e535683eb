/*
 * Keeps one sound effect per clip, made at its first Play.
 */
#include "platform/desktop/QtSoundOutput.h"

#include <QSoundEffect>

QtSoundOutput::QtSoundOutput() = default;
// Defined here because destroying the effects needs QSoundEffect's full type.
QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::Play(const QUrl& clip)
{
    std::unique_ptr<QSoundEffect>& effect = _effects[clip];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(clip);
    }
    effect->play();
}

void QtSoundOutput::StopAll()
{
    for (const auto& [clip, effect] : _effects)
        effect->stop();
}
