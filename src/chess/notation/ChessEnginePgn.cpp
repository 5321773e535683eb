/*
 * Reads a game from PGN into the engine's own move list and writes such a list as PGN. For
 * reading, c0_PG_gettable separates tags from move text, ReadTag applies the tags, and
 * c0_PG_parseString replays the moves. The tags have to come first, because they can change the
 * starting position and the castling rules. Both directions play the moves on a copy of the engine
 * and leave failures in c0_errflag.
 */
#include "chess/notation/MoveText.h"
#include "chess/rules/ChessEngine.h"

#include <algorithm>
#include <cctype>
#include <iostream>

using namespace Rules;

namespace {

constexpr std::string_view LineEnd = "\r\n";

/// A tag's name must begin within this many characters of its bracket.
constexpr std::size_t TagNameReach = 3;

/// The value of the tag, without quotes, when the tag has this upper-case name.
std::optional<std::string> TagValue(std::string_view tag, const std::string& name)
{
    std::string cleaned = ChessEngine::c0_ReplaceAll(ChessEngine::c0_ReplUrl(tag), "–", "-");
    std::erase_if(cleaned, [](char letter) { return letter == '\'' || letter == ChessEngine::c0_peka; });

    // Has the same length as the cleaned text, so a place found here is valid there too, and the
    // value keeps its own case.
    std::string upper = cleaned;
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const std::size_t at = upper.find(name + ' ');
    // Also covers a name that was not found, since npos is larger than any limit.
    if (at >= TagNameReach)
        return std::nullopt;

    std::string value = cleaned.substr(at + name.size());
    // A value of blanks alone ends up empty, which still differs from a tag with another name, for
    // which nothing is returned.
    value.erase(value.find_last_not_of(' ') + 1);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

std::string HeaderText(const RulesState& state)
{
    std::string header;
    const auto addLine = [&header](const std::string& tag) { header.append('[' + tag + ']').append(LineEnd); };
    // FEN, and SetUp in a Fischer game, are left out here because they are written below from the
    // state. Copying them as well would give them twice.
    for (const std::string& tag : state.c0_PGN_header) {
        if (!TagValue(tag, "FEN") && !(state.c0_fischer && TagValue(tag, "SETUP")))
            addLine(tag);
    }
    if (!state.c0_start_FEN.empty()) {
        if (state.c0_fischer)
            addLine("SetUp 1");
        addLine("FEN " + state.c0_start_FEN);
    }
    return header.empty() ? header : header.append(LineEnd);
}

std::string ResultText(const std::vector<std::string>& tags)
{
    std::string result;
    // The last result tag wins. A tag with another name keeps what has been found so far.
    for (const std::string& tag : tags)
        result = TagValue(tag, "RESULT").value_or(result);
    return result;
}

std::string SideToMove(const RulesState& state)
{
    return {ColourOf(state.c0_sidemoves)};
}

} // namespace

std::string ChessEngine::c0_get_moves_from_PGN(std::string c0_PGN_str)
{
    PGN_text = std::move(c0_PGN_str);
    c0_PG_gettable();
    // The moves read before the error are still returned, so a caller has to look at c0_errflag to
    // know whether the list is complete.
    if (c0_errflag)
        Report("There was an error in PGN parsing!");
    return c0_PG_1;
}

void ChessEngine::c0_PG_gettable()
{
    c0_PGN_header.clear();
    PGN_text = c0_ReplaceAll(std::move(PGN_text), "  ", " ");

    std::string moveText;
    std::string_view rest = PGN_text;
    // Stops at the first comment or variation, because a bracket inside one, as in "{[%clk
    // 0:05]}", is no tag. What follows is kept as move text.
    for (auto open = rest.find_first_of("[({"); open != rest.npos && rest[open] == '[';
         open = rest.find_first_of("[({")) {
        const auto close = rest.find(']', open);
        if (close == rest.npos)
            break;
        // The space keeps apart words that only the tag had separated.
        moveText.append(rest.substr(0, open)).push_back(' ');
        ReadTag(std::string(rest.substr(open + 1, close - open - 1)));
        rest.remove_prefix(close + 1);
    }
    c0_errflag = c0_PG_parseString(moveText.append(rest));
    if (c0_fischer)
        c0_fischer_adjustmoved();
}

// Returns true on an error. c0_PG_viewer decides whether a message is given, not what is returned.
bool ChessEngine::c0_PG_parseString(std::string_view str)
{
    if (c0_NAGs.empty())
        c0_NAGs_define();
    const std::string expanded = ExpandAnnotations(str, c0_NAGs);
    c0_PG_1.clear();

    // The moves are played on a copy, so this game stays as it is.
    ChessEngine game = *this;
    if (c0_start_FEN.empty())
        game.c0_set_start_position("");

    MoveText text(expanded);
    int moveNumber = 1;
    for (std::string_view san; !(san = text.NextMove(game.c0_sidemoves > 0)).empty();) {
        const std::string move = game.c0_from_SAN_standard(san, SideToMove(game));
        if (!game.ReplayMove(move)) {
            if (c0_PG_viewer)
                Report("Can't parse this PGN! move:" + std::to_string(moveNumber) + '.' + SideToMove(game) + ' ' +
                       std::string(san));
            return true;
        }
        c0_PG_1 += move;
        // Adds 1 when White is to move again: after "e4" the number stays 1, and after "e5" it
        // becomes 2.
        moveNumber += game.c0_sidemoves > 0;
    }
    if (text.IsBroken() && c0_PG_viewer)
        Report("Sorry, can't parse this PGN! Errors inside.");
    return text.IsBroken();
}

std::string ChessEngine::c0_put_to_PGN(std::string_view c0_moves_str)
{
    ChessEngine game = *this;
    game.c0_set_start_position("");
    c0_errflag = false;

    std::string pgn = HeaderText(*this);
    int moveNumber = 1;
    for (const std::string_view move : SplitMoveList(c0_moves_str.empty() ? c0_moveslist : c0_moves_str)) {
        // Has to be read before the next call, which plays the move on the copy and so changes the
        // side.
        const std::string side = SideToMove(game);
        const std::string san = game.c0_to_SAN_standard(move, side);
        // Ends the list here, but the moves written so far are still returned, followed by the
        // result.
        if (san.empty()) {
            c0_errflag = true;
            Report("Can't parse " + std::to_string(moveNumber) + side + ':' + std::string(move));
            break;
        }
        if (side == "w")
            pgn += std::to_string(moveNumber) + ". ";
        else
            ++moveNumber;
        pgn += san + ' ';
    }
    return pgn + ' ' + ResultText(c0_PGN_header);
}

void ChessEngine::ReadTag(const std::string& tag)
{
    c0_PGN_header.push_back(tag);
    if (TagValue(tag, "SETUP") == "1")
        c0_fischer = true;
    if (const auto fen = TagValue(tag, "FEN")) {
        // A starting position that is already set takes precedence over the one in the tag.
        if (c0_start_FEN.empty())
            c0_start_FEN = *fen;
        c0_set_start_position("");
    }
}

void ChessEngine::Report(const std::string& message) const
{
    if (_log)
        _log(message);
    else
        std::cerr << message << '\n';
}
