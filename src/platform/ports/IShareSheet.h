#pragma once

#include "platform/engine/Callback.h"

/// Passes a text or a picture on to a program of the player's choice.
class IShareSheet
{
public:
    struct Picture
    {
        QString File;
        QString Subject;
        QString Text;
        QString Url;
    };

    struct Outcome
    {
        QString Result;
        /// Where the picture went.
        QString Target;
    };

    virtual ~IShareSheet() = default;

    virtual void ShareText(const QString& headline, const QString& subject, const QString& text) = 0;
    virtual void SharePicture(const Picture& picture, Callback<const Outcome&> done) = 0;
};
