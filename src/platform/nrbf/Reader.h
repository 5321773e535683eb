#pragma once

#include "platform/nrbf/Graph.h"

namespace Nrbf {

/// Reads the stream at the start of `bytes`; whatever follows its end record is ignored. Throws Error.
///
/// The bytes may be hostile. The graph that comes back has no cycle and is shallow, and even with every shared object
/// copied out it is no more than a fixed multiple of the input, so a caller may walk it without further care.
Graph Read(std::string_view bytes);

} // namespace Nrbf
