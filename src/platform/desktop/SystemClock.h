/*
 * Answers the system's current local date and time at each call.
 */
#pragma once

#include "platform/ports/IClock.h"

class SystemClock : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
