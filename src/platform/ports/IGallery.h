/*
 * Saves a picture's bytes under an album and file name, answering through a callback.
 */
#pragma once

#include "platform/engine/Callback.h"

/// The player's own pictures.
class IGallery
{
public:
    virtual ~IGallery() = default;

    virtual void Save(const QByteArray& picture, const QString& album, const QString& fileName,
                      Callback<bool> done) = 0;
};
