/*
 * Reads the opening lines and writes the finished books in three forms: number tables to be
 * included in source code, a binary resource, and a readable listing. Write sends each book
 * through its own encoder, and all output passes through WriteFile, which turns a failure into an
 * exception.
 */
#include "books/BookFiles.h"

#include <algorithm>
#include <fstream>

namespace BookFiles {
namespace {

constexpr std::size_t NumbersOnALine = 16;

void WriteFile(const std::filesystem::path& file, const std::string& content)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors of buffered output, which the destructor would swallow. A
    // file that failed to open is caught as well.
    if (!(stream << content).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::string TableText(const std::vector<int>& numbers)
{
    std::string text = "// Written by tavrin-books from lines.txt.";
    for (std::size_t index = 0; index < numbers.size(); ++index)
        text += (index % NumbersOnALine == 0 ? '\n' : ' ') + std::to_string(numbers[index]) + ',';
    return text + '\n';
}

void WriteBuiltIn(Book book, const std::filesystem::path& folder)
{
    // Sorting a copy leaves the caller's order, most likely first, intact for the listing.
    std::ranges::sort(book, {}, &BookPosition::Hash);
    std::vector<int> index;
    std::vector<int> moves;
    std::int32_t previousHash = 0;
    for (const BookPosition& position : book) {
        // The index holds pairs of hash difference and move count. Hashes -5, 3 and 10 are stored
        // as -5, 8 and 7, so a reader adds them up and uses the counts to cut the move table into
        // positions.
        index.push_back(position.Hash - previousHash);
        index.push_back(static_cast<int>(position.Moves.size()));
        previousHash = position.Hash;
        for (const Search::MoveStructs move : position.Moves)
            moves.push_back(move.ToBookMove());
    }
    WriteFile(folder / "ob_idx.inc", TableText(index));
    WriteFile(folder / "ob_moves.inc", TableText(moves));
}

// Puts the lowest byte first whatever the host's byte order, using as many bytes as the type has.
void AppendLittleEndian(std::string& bytes, auto value)
{
    for (std::size_t index = 0; index < sizeof value; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

std::string ResourceBytes(const Book& book)
{
    std::string bytes;
    for (const BookPosition& position : book) {
        // Each move is a record of its own with the hash repeated, so no counts are needed.
        for (const Search::MoveStructs move : position.Moves) {
            AppendLittleEndian(bytes, position.Hash);
            AppendLittleEndian(bytes, move.ToBookMove());
        }
    }
    return bytes;
}

std::string Listing(const Book& book)
{
    std::string text;
    for (const BookPosition& position : book) {
        text += position.Line + ':';
        for (const Search::MoveStructs move : position.Moves)
            text += ' ' + move.ToString().value();
        text += '\n';
    }
    return text;
}

} // namespace

std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    // std::ws skips blank lines and indentation, so an indented "#" also starts a comment.
    for (std::string line; std::getline(stream >> std::ws, line);) {
        if (!line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

void Write(const Books& books, const std::filesystem::path& folder)
{
    WriteBuiltIn(books.BuiltIn, folder);
    WriteFile(folder / "book", ResourceBytes(books.Resource));
    WriteFile(folder / "positions.txt",
              "# Written by tavrin-books from lines.txt: the moves to a position, then its book moves.\n"
              "\n# The built-in book\n" +
                  Listing(books.BuiltIn) + "\n# The resource book\n" + Listing(books.Resource));
}

} // namespace BookFiles
