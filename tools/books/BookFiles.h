#pragma once

#include "books/Book.h"

#include <filesystem>

/// The files of content/books. Each function throws std::runtime_error when a file cannot be read or written.
namespace BookFiles {

/// The lines of a text file, without blank lines and "#" comments.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

/// Writes the built-in book's two tables, the resource "book", and positions.txt, which says what the hashes stand for.
void Write(const Books& books, const std::filesystem::path& folder);

} // namespace BookFiles
