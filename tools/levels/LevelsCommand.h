#pragma once

#include <QStringList>

#include <iosfwd>

/// The command line of tavrin-levels. `arguments` begin with the program's name. Answers the exit code: 0, 1 when a
/// step failed, or 2 when the command line is wrong.
int RunLevelsCommand(const QStringList& arguments, std::ostream& out, std::ostream& errors);
