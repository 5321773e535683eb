#pragma once

#include "chess/search/ChessEngine.h"

#include <iosfwd>
#include <memory>

/// Answers the requests of tavrin-chess:
///
///     perft rules|search|model DEPTH FEN    the leaf count by that board's move generator
///     moves FEN                             the rules object's move listing
///     eval FEN                              the static evaluation
///     best DEPTH FEN                        MOVE SCORE NODES; "none" for no move; MOVE book 0 from a book
///     readpgn TEXT                          the game's move list
///     writepgn MOVELIST                     its PGN
class ChessRequests
{
public:
    ChessRequests();

    /// One line, without its end. It begins "error:" when the request is bad.
    std::string Answer(std::string_view request);

    /// Answers line after line, flushing each, until the input ends.
    void Serve(std::istream& requests, std::ostream& answers);

private:
    std::string Dispatch(std::string_view request);
    std::string Best(std::string_view arguments);

    std::unique_ptr<Search::ChessEngine> _engine;
};
