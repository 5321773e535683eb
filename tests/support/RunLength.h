#pragma once

#include <QtGlobal>

/// The size of a seeded run: short by default, and as long as an environment variable asks for.
inline int RunLength(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}
