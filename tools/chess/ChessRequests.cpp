/*
 * Answers chess requests given as single lines of text, each starting with a verb, with one line
 * of text each. Serve reads the lines, Answer turns a BadRequest into an "error: " line, and
 * Dispatch picks the operation by its verb. The helpers cut words off the front of a string_view,
 * so what remains after the verb and its options is the FEN or notation, spaces included. Only the
 * engine behind "best" lives on between requests; the other verbs build their boards or games
 * afresh.
 */
#include "chess/ChessRequests.h"

#include "chess/books/BookData.h"
#include "chess/model/Utils.h"
#include "chess/rules/Perft.h"
#include "chess/search/LegalMoves.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr int MaxPerftDepth = 12;
constexpr const char* MalformedFen = "the FEN is malformed";

struct BadRequest : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void SkipBlanks(std::string_view& text)
{
    // If only blanks remain, the search yields npos, and the minimum with the size empties the
    // text instead of running past its end.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
}

// Cuts off the first word and the blanks on both sides of it. From "rules 3 8/8 w" it returns
// "rules" and leaves "3 8/8 w"; from an empty text it returns an empty word.
std::string_view TakeWord(std::string_view& text)
{
    SkipBlanks(text);
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text.remove_prefix(word.size());
    SkipBlanks(text);
    return word;
}

int TakeDepth(std::string_view& text)
{
    const std::string_view word = TakeWord(text);
    int depth = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), depth);
    // The whole word must be used up, so "3x" is refused, as are an empty word and a number too
    // large for int. A minus sign is accepted, so a caller that needs a range has to check it.
    if (error != std::errc() || end != word.data() + word.size())
        throw BadRequest("the depth must be a whole number");
    return depth;
}

/// The rules object reads any text as some position; one without a king to move is taken for a mistake.
ChessEngine RulesBoard(std::string_view fen)
{
    ChessEngine game = ChessEngine::FromFEN(std::string(fen));
    if (fen.empty() || !Rules::FindPiece(game.c0_position, {Rules::ColourOf(game.c0_sidemoves), Rules::King}))
        throw BadRequest("the FEN gives the side to move no king");
    return game;
}

Search::Board SearchBoard(std::string_view fen)
{
    Search::Board board;
    if (!board.ParseFEN(fen))
        throw BadRequest(MalformedFen);
    return board;
}

ChessModel::Board ModelBoard(std::string_view fen)
{
    const auto board = ChessModel::Utils::GetFENBoard(fen);
    if (!board)
        throw BadRequest(MalformedFen);
    return *board;
}

std::uint64_t CountLeaves(std::string_view arguments)
{
    // The board name and the depth must be taken in this order, since each call shortens
    // `arguments` until just the FEN is left.
    const std::string_view boardName = TakeWord(arguments);
    const int depth = TakeDepth(arguments);
    if (depth < 0 || depth > MaxPerftDepth)
        throw BadRequest("the depth must be from 0 to " + std::to_string(MaxPerftDepth));

    if (boardName == "rules")
        return Rules::Perft(RulesBoard(arguments), depth);
    if (boardName == "model")
        return ModelBoard(arguments).Perft(depth);
    if (boardName != "search")
        throw BadRequest("the board must be rules, search or model");
    Search::Board board = SearchBoard(arguments);
    return Search::Perft(board, depth);
}

/// Runs a notation operation on a new game. The first thing that it logs is the reason for a failure.
std::string Convert(auto operation)
{
    std::vector<std::string> log;
    ChessEngine game;
    game.SetLog([&log](const std::string& message) { log.push_back(message); });
    const std::string text = operation(game);
    if (game.c0_errflag)
        throw BadRequest(log.at(0));
    return text;
}

} // namespace

ChessRequests::ChessRequests()
{
    std::istringstream book{std::string(BookData::Resource())};
    _engine = std::make_unique<Search::ChessEngine>(&book);
}

std::string ChessRequests::Answer(std::string_view request)
{
    try {
        return Dispatch(request);
    } catch (const BadRequest& error) {
        // The reason may quote the request, whose stray bytes must not break the line.
        std::string reason = error.what();
        std::ranges::replace_if(
            reason, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '?');
        return "error: " + reason;
    }
}

void ChessRequests::Serve(std::istream& requests, std::ostream& answers)
{
    for (std::string line; std::getline(requests, line);) {
        // Also removes the "\r" of a CRLF line. For a line of blanks npos + 1 wraps to 0 and
        // everything is erased; Answer then reports the missing verb.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        // std::endl flushes, so a program that waits for each answer before it sends the next
        // request does not hang.
        answers << Answer(line) << std::endl;
    }
}

std::string ChessRequests::Dispatch(std::string_view request)
{
    const std::string_view verb = TakeWord(request);
    if (verb == "perft")
        return std::to_string(CountLeaves(request));
    if (verb == "moves")
        return RulesBoard(request).c0_get_next_moves();
    if (verb == "eval")
        return std::to_string(Search::Evaluator().Evaluate(SearchBoard(request)));
    if (verb == "best")
        return Best(request);
    if (verb == "readpgn")
        return Convert([request](ChessEngine& game) { return game.c0_get_moves_from_PGN(std::string(request)); });
    if (verb == "writepgn")
        return Convert([request](ChessEngine& game) { return game.c0_put_to_PGN(request); });
    throw BadRequest("the request must be perft, moves, eval, best, readpgn or writepgn");
}

// Answers with three fields: the move, or "none" if the engine gives none; the score, or "book" if
// the move came from the opening book; and the number of nodes.
std::string ChessRequests::Best(std::string_view arguments)
{
    const int depth = TakeDepth(arguments);
    std::optional<std::string> move;
    if (!_engine->GetNextMove(arguments, "", depth, move))
        throw BadRequest(MalformedFen);

    const Search::Report& report = _engine->LastReport();
    const std::string score = report.FromBook ? "book" : std::to_string(report.Score);
    return move.value_or("none") + ' ' + score + ' ' + std::to_string(report.Nodes);
}
