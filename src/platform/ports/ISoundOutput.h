#pragma once

#include <QUrl>

/// Plays short clips. Different ones may overlap.
class ISoundOutput
{
public:
    virtual ~ISoundOutput() = default;
    virtual void Play(const QUrl& clip) = 0;
    virtual void StopAll() = 0;
};
