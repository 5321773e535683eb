#pragma once

#include <QSize>
#include <QString>

/// Shows why the game cannot start in a window of its own, which needs nothing of the game but its looks, until the
/// player closes it. Answers the program's exit code. The application object must exist.
int ShowStartFailure(const QString& reason, QSize windowSize);
