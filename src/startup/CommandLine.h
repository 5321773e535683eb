#pragma once

#include "startup/Application.h"

/// Reads the program's arguments and the settings file that they name, and makes the data folder.
/// Answers --help and --version itself and ends the process; throws std::runtime_error, with one line, for anything
/// that the game cannot start with.
LaunchOptions ReadCommandLine(const QStringList& arguments);

/// Reads a size such as "540x960". Throws std::runtime_error for any other text, and for a size that is too small.
QSize ParseWindowSize(const QString& text);
