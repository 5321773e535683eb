/*
 * Reads PGN move text front to back by shortening a view, so the text must outlive the reader.
 * Each NextMove call carries on where the last one stopped, stepping over bracketed groups and
 * numbers until it finds a move or a result. Nesting follows the brackets both for that skipping
 * and for ExpandAnnotations, which outside a group writes annotations as comments that NextMove
 * then passes over.
 */
#include "chess/notation/MoveText.h"

#include <algorithm>

namespace Rules {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view WordEnds = " \t\r\n.{(";
constexpr std::size_t MaxAnnotationDigits = 3;

constexpr std::string_view Results[] = {"1-0",     "0-1",       "1/2-1/2",   "*",     "1:0",   "0:1",       "1/2:1/2",
                                        "1 - 0",   "0 - 1",     "1/2 - 1/2", "1 : 0", "0 : 1", "1/2 : 1/2", "0.5-0.5",
                                        "0.5:0.5", "0.5f-0.5f", "0.5f:0.5f", "½-½",   "1/2"};

/// Follows the brackets of a move text. Inside a comment only its closing brace means anything.
class Nesting
{
public:
    void Read(char letter)
    {
        if (_isInComment)
            _isInComment = letter != '}';
        else if (letter == '{')
            _isInComment = true;
        else if (letter == '(')
            ++_variations;
        else if (letter == ')' && _variations > 0)
            --_variations;
    }

    bool IsOpen() const { return _isInComment || _variations > 0; }

private:
    bool _isInComment = false;
    std::size_t _variations = 0;
};

std::string AnnotationText(std::string_view number, std::string_view glossary)
{
    // The closing bracket keeps 1 from matching "[12] ". With the glossary "[1] good [2] poor" the
    // number 1 gives "good".
    const std::string key = '[' + std::string(number) + "] ";
    const auto at = glossary.find(key);
    if (at == std::string_view::npos)
        return "Nag:" + std::string(number);
    const std::string_view text = glossary.substr(at + key.size());
    return std::string(text.substr(0, text.find(" [")));
}

} // namespace

std::string_view MoveText::NextMove(bool isWhiteToMove)
{
    bool isMoveDue = !isWhiteToMove;
    while (!_rest.empty() && !IsAtResult()) {
        if (_rest.front() == '{' || _rest.front() == '(') {
            SkipGroup();
            continue;
        }
        const std::string_view word = _rest.substr(0, _rest.find_first_of(WordEnds));
        isMoveDue |= _rest.front() == '.';
        // A blank or a dot yields an empty word, which the number test below also skips. At least
        // one character must go, or the loop would never end.
        _rest.remove_prefix(std::max<std::size_t>(word.size(), 1));

        const bool isNumber = word.find_first_not_of(Digits) == std::string_view::npos;
        if (isNumber || !isMoveDue)
            continue;
        if (word.find("Z0") == std::string_view::npos)
            return word;
        isMoveDue = !isWhiteToMove;
    }
    return {};
}

bool MoveText::IsAtResult() const
{
    return std::ranges::any_of(Results, [this](std::string_view result) { return _rest.starts_with(result); });
}

void MoveText::SkipGroup()
{
    Nesting nesting;
    do {
        nesting.Read(_rest.front());
        _rest.remove_prefix(1);
    } while (nesting.IsOpen() && !_rest.empty());
    // Still open here means that the text ran out, so no later group can reset this.
    _isBroken = nesting.IsOpen();
}

std::string ExpandAnnotations(std::string_view text, std::string_view glossary)
{
    std::string expanded;
    Nesting nesting;
    while (!text.empty()) {
        const char letter = text.front();
        text.remove_prefix(1);
        nesting.Read(letter);
        if (letter != '$') {
            expanded += letter;
            continue;
        }
        // At most three digits belong to the number: "$1234" is read as 123 and the 4 stays in the
        // text.
        const std::string_view digits = text.substr(0, MaxAnnotationDigits);
        const std::string_view number = digits.substr(0, digits.find_first_not_of(Digits));
        text.remove_prefix(number.size());
        const std::string annotation = '[' + AnnotationText(number, glossary) + ']';
        // A brace inside a comment would close it early, so braces are added only outside groups.
        expanded += nesting.IsOpen() ? annotation : '{' + annotation + '}';
    }
    return expanded;
}

} // namespace Rules
