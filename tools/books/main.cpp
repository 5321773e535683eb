/*
 * Adds every line of FOLDER/lines.txt to one BookWidener, then widens and writes, so nothing is
 * written unless both books could be filled; any failure is printed and ends in EXIT_FAILURE.
 */
#include "books/BookFiles.h"
#include "books/BookWidener.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tavrin-books FOLDER\n"
                     "Widens FOLDER/lines.txt into both opening books, beside it. This takes a minute or two.\n";
        return EXIT_FAILURE;
    }

    try {
        const std::filesystem::path folder = argv[1];
        BookWidener widener(std::cout);
        for (const std::string& line : BookFiles::ReadLines(folder / "lines.txt"))
            widener.AddLine(line);
        BookFiles::Write(widener.Widen(), folder);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
