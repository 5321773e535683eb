#pragma once

#include <fstream>
#include <iterator>
#include <string>

/// The bytes of one of the streams that samples/README.md lists.
inline std::string NrbfSample(const std::string& name)
{
    std::ifstream file(TAVRIN_SOURCE_DIR "/tests/platform/nrbf/samples/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
