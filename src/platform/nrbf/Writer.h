#pragma once

#include "platform/nrbf/Graph.h"

namespace Nrbf {

/// The stream of everything that the graph's root reaches, laid out and numbered as a stock formatter does it.
std::string Write(const Graph& graph);

} // namespace Nrbf
