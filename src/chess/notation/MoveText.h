#pragma once

#include <string>
#include <string_view>

namespace Rules {

/// Walks the move text of a PGN game, passing over move numbers, comments and variations.
class MoveText
{
public:
    explicit MoveText(std::string_view text) : _rest(text) {}

    /// The next move in SAN; empty at the result or at the end of the text. White's move counts only after a ".".
    std::string_view NextMove(bool isWhiteToMove);

    /// Whether the text ended inside a comment or a variation.
    bool IsBroken() const { return _isBroken; }

private:
    bool IsAtResult() const;
    void SkipGroup();

    std::string_view _rest;
    bool _isBroken = false;
};

/// Spells out each numeric annotation ("$1") from the glossary: as a comment, or inside a group as bracketed text.
std::string ExpandAnnotations(std::string_view text, std::string_view glossary);

} // namespace Rules
