#pragma once

#include "platform/engine/Event.h"

#include <QString>

/// The texts of the current language, as the framework's widgets need them.
class ITextSource
{
public:
    virtual ~ITextSource() = default;

    /// A key that has no text answers itself.
    virtual QString GetString(const QString& key) const = 0;

    /// Raised when the language has changed or a newer table has arrived.
    Event<> LockitUpdated;
};
