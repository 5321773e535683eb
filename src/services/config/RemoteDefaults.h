#pragma once

#include "platform/ports/IConfigSource.h"

/// The built-in value of every remote key, as text.
IConfigSource::Values RemoteDefaults();
