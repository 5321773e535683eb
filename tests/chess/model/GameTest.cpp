/*
 * Tests the model's Game: its status after a list of moves, walking and branching its history, its
 * listeners, promotion and the search for a repeating move. The cases load a position and moves in
 * SAN through Load, then ask the game about itself. The last test covers how much of the origin
 * square SAN needs.
 */
#include "chess/model/Game.h"

#include "chess/model/Pieces.h"
#include "chess/model/Utils.h"
#include "chess/rules/Fen.h"

#include <gmock/gmock.h>

namespace ChessModel {
namespace {

using testing::ElementsAre;

// An empty move list loads just the position. A FEN that cannot be read makes value() throw, which
// fails the test.
bool Load(Game& game, std::string_view fen, std::string_view moves = "")
{
    const auto words = Rules::SplitFields(moves);
    return game.LoadGame(Utils::GetFENBoard(fen).value(), std::vector<std::string>(words.begin(), words.end()));
}

} // namespace

TEST(ModelGame, KnowsHowItStands)
{
    // The third case reaches the position after e4, with Black to move, for the third time. Ra2
    // brings the half-move clock from 99 to 100 and draws, while Ra8# does the same but mate goes
    // first. Bishops on f8 and c1 share a colour and cannot mate; with one on e8 the game goes on.
    const std::tuple<std::string_view, const char*, GameStatus> cases[] = {
        {Rules::StartFen, "e4 f5 Qh5+", GameStatus::Check},
        {Rules::StartFen, "f3 e5 g4 Qh4#", GameStatus::Checkmate},
        {Rules::StartFen, "e4 Nf6 Nf3 Ng8 Ng1 Nf6 Nf3 Ng8 Ng1", GameStatus::DrawRepetition},
        {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "Qf7", GameStatus::Stalemate},
        {"7k/8/6K1/8/8/8/8/R7 w - - 99 80", "Ra2", GameStatus::Draw50Move},
        {"7k/8/6K1/8/8/8/8/R7 w - - 99 80", "Ra8#", GameStatus::Checkmate},
        {"5b1k/8/8/8/8/8/8/K1B5 w - - 0 1", "", GameStatus::DrawInsufficientMaterial},
        {"4b2k/8/8/8/8/8/8/K1B5 w - - 0 1", "", GameStatus::Normal},
    };
    for (const auto& [fen, moves, status] : cases) {
        Game game;
        ASSERT_TRUE(Load(game, fen, moves)) << moves;
        EXPECT_EQ(game.Status(), status) << fen << ' ' << moves;
    }
}

TEST(ModelGame, WalksItsHistoryAndBranchesFromIt)
{
    Game game;
    ASSERT_TRUE(Load(game, Rules::StartFen, "e4 d5 e5 f5 exf6 Nxf6"));
    // In the order of capture: the black pawn taken en passant, then the white one.
    EXPECT_THAT(game.GetCapturedPieces(), ElementsAre(Piece::Of<BlackPawn>(), Piece::Of<WhitePawn>()));
    const Board last = game.CurrentBoard();
    EXPECT_EQ(Utils::GetFEN(last), "rnbqkb1r/ppp1p1pp/5n2/3p4/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 4");

    game.GoToFirst();
    EXPECT_TRUE(game.CurrentBoard().IsInStartingPosition());
    EXPECT_FALSE(game.Previous());
    game.GoToLast();
    EXPECT_EQ(game.CurrentBoard(), last);

    // Goes back over Nxf6 and exf6, to White's third move.
    ASSERT_TRUE(game.Previous() && game.Previous());
    EXPECT_EQ(Utils::GetSANIndex(game.CurrentBoard()), "3.");
    EXPECT_TRUE(game.Make(*game.GetMove(Board::D2, Board::D4)));
    // The new move d4 replaces the rest of the old line, so there is nothing to go forward to and
    // its captures are gone.
    EXPECT_FALSE(game.Next());
    EXPECT_THAT(game.GetCapturedPieces(), ElementsAre());
}

TEST(ModelGame, TellsListenersWhoMayCancel)
{
    Game game;
    std::vector<std::string> heard;
    game.Loading.push_back([&] { heard.push_back("loading"); });
    game.BoardConfigurationLoaded.push_back([&] { heard.push_back("loaded"); });
    game.Moving.push_back([](CancelMoveEventArgs& event) { event.Cancel = event.Move->to == Board::A3; });
    game.Moved.push_back([&](const MoveEvent& event) { heard.push_back(Utils::GetCAN(*event.Move)); });
    game.GoingBack.push_back([](CancelMoveEventArgs& event) { event.Cancel = true; });

    // Loading an empty board or an illegal second move fails and raises no event, which is why
    // "loading" is heard just once below.
    EXPECT_FALSE(game.LoadBoard(Board()) || Load(game, Rules::StartFen, "e4 e4") || game.IsInitialized());
    ASSERT_TRUE(game.LoadBoard(Board::GetStartingBoard()));
    EXPECT_FALSE(game.Make(*game.GetMove(Board::A2, Board::A3)));
    const auto opening = game.GetMove(Board::E2, Board::E4);
    EXPECT_TRUE(game.Make(*opening));
    // The move is refused because it is now Black's turn, and the step back because the listener
    // cancels it.
    EXPECT_FALSE(game.Make(*opening) || game.Previous());
    EXPECT_THAT(heard, ElementsAre("loading", "loaded", "e2e4"));
}

TEST(ModelGame, AsksWhatToPromoteTo)
{
    Game game;
    ASSERT_TRUE(Load(game, "8/P6k/8/8/8/8/8/K7 w - - 0 1"));
    EXPECT_EQ(Utils::GetCAN(*game.GetMove(Board::A7, Board::A8)), "a7a8q");
    game.promote = [] { return Piece::Of<WhiteRook>(); };
    EXPECT_EQ(Utils::GetCAN(*game.GetMove(Board::A7, Board::A8)), "a7a8r");
    // With the piece named by the caller, one of the wrong colour gives no move.
    EXPECT_EQ(game.GetMove(Board::A7, Board::A8, Piece::Of<BlackKnight>()), nullptr);
}

TEST(ModelGame, NamesTheMoveThatWouldDrawByRepetition)
{
    Game game;
    ASSERT_TRUE(Load(game, Rules::StartFen, "Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1"));
    // Ng8 would bring back the start position for the third time. One ply earlier, Ng1 would make
    // only a second occurrence, so there is no candidate.
    EXPECT_EQ(Utils::GetCAN(*game.RepetitiveMoveCandidate()), "f6g8");
    game.Previous();
    EXPECT_EQ(game.RepetitiveMoveCandidate(), nullptr);
}

TEST(ModelUtils, GivesAsMuchOfTheOriginAsSanNeeds)
{
    const Board board = Utils::GetFENBoard("7k/8/8/1N6/8/1N3N2/8/K7 w - - 0 1").value();
    // All three knights reach d4. The one on b3 shares its file with b5 and its rank with f3, so
    // it needs both; b5 needs its rank and f3 its file. Only f3 reaches e5.
    for (const auto& [can, san] : {std::pair{"b3d4", "Nb3d4"}, {"b5d4", "N5d4"}, {"f3d4", "Nfd4"}, {"f3e5", "Ne5"}})
        EXPECT_EQ(Utils::GetSANBegin(board, *Utils::GetCANMove(board, can)), san);
}

} // namespace ChessModel
