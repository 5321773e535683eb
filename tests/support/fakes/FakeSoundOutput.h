#pragma once

#include "platform/ports/ISoundOutput.h"

#include <QStringList>

class FakeSoundOutput : public ISoundOutput
{
public:
    void Play(const QUrl& clip) override { Played += clip.fileName().section('.', 0, 0); }
    void StopAll() override {}

    /// The clips' names, as in "btn1".
    QStringList Played;
};
