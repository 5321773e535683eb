/*
 * Reads the given text files, encodes them and writes the results into the output folder. Every
 * file is parsed and checked before the first one is written, so faulty texts leave earlier output
 * as it was. Wrong usage exits with 2, any reported failure with 1.
 */
#include "texts/LanguageFiles.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

TextFile ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw TextError({"Cannot read " + path.string()});
    std::ostringstream content;
    content << file.rdbuf();
    // The file name without its extension becomes the locale: "texts/en-US.txt" gives "en-US".
    return TextFile::Parse(path.stem().string(), content.str());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light while it can still be reported.
    if (!(file << bytes << std::flush))
        throw TextError({"Cannot write " + path.string()});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "Usage: tavrin-texts OUTPUT_FOLDER LOCALE.txt...\n";
        return 2;
    }

    try {
        std::vector<TextFile> files;
        for (int i = 2; i < argc; ++i)
            files.push_back(ReadTextFile(argv[i]));

        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] : MakeLanguageFiles(files))
            WriteFile(folder / name, bytes);
    } catch (const std::exception& error) {
        // The message of a TextError already ends each fault with a line break.
        std::cerr << error.what();
        return 1;
    }
    return 0;
}
