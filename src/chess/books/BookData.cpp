/*
 * Turns the included book tables into compile-time constants and hands them out as views without
 * copying. The data has static storage, so the views stay valid for the whole run.
 */
#include "chess/books/BookData.h"

namespace BookData {
namespace {

using namespace std::string_view_literals;

constexpr std::initializer_list<std::int32_t> BuiltInIndex = {
#include "books/ob_idx.inc"
};

constexpr std::initializer_list<std::int16_t> BuiltInMoves = {
#include "books/ob_moves.inc"
};

constexpr std::string_view ResourceBytes =
#include "book.inc"
    ""sv;

} // namespace

std::span<const std::int32_t> Index()
{
    return BuiltInIndex;
}

std::span<const std::int16_t> Moves()
{
    return BuiltInMoves;
}

std::string_view Resource()
{
    return ResourceBytes;
}

} // namespace BookData
