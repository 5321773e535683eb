/*
 * Drives the text interface to the chess code, first with single requests and then with a whole
 * stream. The requests of a table share one object, so an answer or an error must not upset the
 * requests that follow.
 */
#include "chess/ChessRequests.h"

#include "chess/rules/Fen.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

const std::string Start(Rules::StartFen);

} // namespace

TEST(ChessRequests, AnswersEachKindOfRequest)
{
    // Answers are patterns that must match in full, which is why literal dots are escaped. Two
    // plies from the start give 20 times 20, or 400. In the model case the pawn has four
    // promotions and the king three squares away from the other king, which makes 7.
    const std::pair<std::string, const char*> cases[] = {
        {"perft rules 2 " + Start, "400"},
        {"perft search 0 " + Start, "1"},
        {"perft model 1 8/P7/8/8/8/8/8/k1K5 w - - 0 1", "7"},
        {"moves 7k/8/8/8/8/8/8/K7", "a1b2,a1a2,a1b1,"},
        {"eval " + Start, "0"},
        {"best 3 6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 20", "a1a8 9999 [0-9]+"},
        {"best 3 7k/5Q2/6K1/8/8/8/8/8 b - - 0 20", "none 0 [0-9]+"},
        {"best 3 " + Start, "[a-h][12][a-h][34] book 0"},
        {"readpgn [White \"A\"] 1. f3 e5 2. g4 Qh4# 0-1", "f2f3e7e5g2g4d8h4"},
        {"writepgn f2f3e7e5g2g4d8h4", "1\\. f3 e5 2\\. g4 Qh4#  "},
    };
    ChessRequests requests;
    for (const auto& [request, answer] : cases)
        EXPECT_THAT(requests.Answer(request), testing::MatchesRegex(answer)) << request;
}

TEST(ChessRequests, RefusesBadRequests)
{
    // Besides malformed text, these include numbers out of range and moves that the position does
    // not allow.
    const std::string cases[] = {
        "",
        "play",
        "perft",
        "perft other 1 " + Start,
        "perft rules x " + Start,
        "perft rules -1 " + Start,
        "perft search 99 " + Start,
        "perft model 1 8/8",
        "moves",
        "moves nonsense",
        "eval 8/8 w",
        "best 2",
        "best 99999999999 " + Start,
        "readpgn 1. e5",
        "writepgn e2e5",
    };
    ChessRequests requests;
    for (const std::string& request : cases)
        EXPECT_THAT(requests.Answer(request), testing::StartsWith("error: ")) << request;
}

TEST(ChessRequests, GivesOneLineForEachAndGoesOnAfterAnError)
{
    // The carriage return and the stray byte inside the first request come back as question marks,
    // so the error stays on one line. The second position is stalemate, and its empty list still
    // gets a line. The last request is answered without a closing newline.
    std::istringstream input("writepgn e2\r\xff\nmoves 7k/5Q2/6K1/8/8/8/8/8 b\r\nreadpgn 1. e4");
    std::ostringstream output;
    ChessRequests().Serve(input, output);
    EXPECT_EQ(output.str(), "error: Can't parse 1w:e2??\n\ne2e4\n");
}
