#pragma once

#include "platform/ports/IConfigSource.h"

/// The built-in value of every remote key, in the order in which they are handed to the service SDK.
IConfigSource::Defaults RemoteDefaults();
