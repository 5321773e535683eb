#pragma once

#include "platform/ports/ISoundOutput.h"

#include <map>
#include <memory>

class QSoundEffect;

/// Plays WAV files on the system's audio device, or silently where there is none. A clip is loaded once and kept.
class QtSoundOutput : public ISoundOutput
{
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    void Play(const QUrl& clip) override;
    void StopAll() override;

private:
    std::map<QUrl, std::unique_ptr<QSoundEffect>> _effects;
};
