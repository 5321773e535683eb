/*
 * Draws from Qt's global generator, from 0 up to but excluding 1.
 */
#pragma once

#include "platform/ports/IRandom.h"

#include <QRandomGenerator>

class SystemRandom : public IRandom
{
public:
    double Next() override { return QRandomGenerator::global()->generateDouble(); }
};
