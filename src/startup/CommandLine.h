#pragma once

#include "startup/Application.h"

#include <stdexcept>

/// The data folder cannot be made or written in, as on a full disk or a read-only one.
class DataFolderError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads the program's arguments and the settings file that they name, and makes the data folder.
/// Answers --help and --version itself and ends the process; throws std::runtime_error, with one line, for anything
/// that the game cannot start with, and DataFolderError for the data folder.
LaunchOptions ReadCommandLine(const QStringList& arguments);

/// Reads a size such as "540x960". Throws std::runtime_error for any other text, and for a size that is too small.
QSize ParseWindowSize(const QString& text);
