#pragma once

#include "texts/TextFile.h"

#include <map>

/// Checks every language against US English and encodes them: the bytes of the all-languages file and of one file a
/// language, by file name. Throws TextError.
std::map<std::string, std::string> MakeLanguageFiles(const std::vector<TextFile>& files);
