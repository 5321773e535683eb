/*
 * Plays random games in the harness and checks after each step that the pieces on the screen, the
 * engine's position and the saved record agree. A step starts a move, lets a random time pass, may
 * interrupt it with an undo, a boost, a pause, a change of view or a reopening, and then waits
 * until the board is at rest. The record is then replayed on a second engine. The dice are seeded
 * with the game's number, so a failure names the seed to look at.
 */
#include "chess/rules/Perft.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameManager.h"
#include "support/MatchPlayer.h"
#include "support/RunLength.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Positions in which castling, en passant and promotion come soon.
constexpr std::array Positions{
    "r3k2r/pp3ppp/8/2pPp3/2PpP3/8/PP3PPP/R3K2R w KQkq - 0 1",
    "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 1",
    "4k3/pppppppp/8/1P1P1P1P/p1p1p1p1/8/PPPPPPPP/4K3 w - - 0 1",
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
};
constexpr int StepsInAGame = 20;
// The move limit of a level, five times the steps in a game, so that a game does not end because
// its moves have run out.
constexpr int Budget = 100;
constexpr double UndoSeconds = 1.1;

class RandomGamesTest : public testing::Test
{
protected:
    RandomGamesTest()
    {
        constexpr int EnergyForEveryHint = 100000;
        game.Start();
        UserStorage::Instance().ModifyEnergy(EnergyForEveryHint, false);
    }

    // Match and Record are looked up at each call and not kept, because Interrupt may leave the
    // match and open it again.
    static GameManager& Match() { return BoardPlayer::Match(); }
    static LevelProgress& Record() { return *LevelsStorage::Instance().ProgressOf(Match().LevelData()); }

    // Gives 0 to sides - 1. The number of sides must not be 0.
    int Roll(std::size_t sides) { return static_cast<int>(dice() % sides); }

    /// Prefers the moves that take more than one piece's step.
    Rules::ListedMove PickMove()
    {
        // A copy, so that working out the legal moves leaves the match's own engine alone.
        ChessEngine rules = Match().chessEngine;
        std::vector<Rules::ListedMove> moves = Rules::LegalMoves(rules);
        // Both picks below take the first that fits, so it is the shuffle that makes them random.
        std::ranges::shuffle(moves, dice);
        const auto special = std::ranges::find_if(moves, [&](const Rules::ListedMove& move) {
            const char kind = rules.c0_D_what_at(c0_convE777(move.From)).back();
            // A king that goes two files is castling, as from e1 to g1. A pawn that changes file
            // takes something, perhaps en passant.
            const int files = std::abs(move.To.File - move.From.File);
            return (kind == Rules::King && files == 2) || (kind == Rules::Pawn && (files == 1 || move.Suffix));
        });
        // Ordinary moves keep at least half of the turns. The list must not be empty, which is why
        // StartMove turns back when the game is over.
        return special != moves.end() && Roll(2) == 0 ? *special : moves.front();
    }

    /// Leaves the piece on its way, for the next step to interrupt.
    void StartMove()
    {
        board.WaitForTurn();
        if (Match().IsGameOver())
            return;
        const Rules::ListedMove move = PickMove();
        const std::size_t before = Match().chessEngine.c0_moveslist.size();
        board.TapSquare(c0_convE777(move.From));
        board.TapSquare(c0_convE777(move.To));
        // Going back from a popup that the taps have opened must still let the move go on, so the
        // wait is for the piece to start.
        if (UIManager::Instance().IsOpenedPopups()) {
            game.PressBack();
            game.WaitUntil([] { return Match().IsAnimating(); });
        }
        // The engine's list grows while the piece is still moving, which shows that the taps were
        // taken. A failure here leaves just this method; the test's loops stop because they ask
        // HasFailure.
        ASSERT_GT(Match().chessEngine.c0_moveslist.size(), before) << move.Text();
    }

    void Interrupt(const LevelData& level)
    {
        // Two times in three the interruption comes within 24 steps of the taps, otherwise within
        // 199.
        game.Step(Roll(3) == 0 ? Roll(200) : Roll(25));
        if (Match().IsGameOver())
            return;
        // Of twelve equal chances, three undo, one boosts, two pause, two change the view, one
        // reopens the level and three let the move run on.
        switch (Roll(12)) {
        case 0:
        case 1:
            // Rolls 0 and 1 undo from a board at rest, while 2 undoes at whatever moment the steps
            // above have reached.
            board.WaitForTurn();
            [[fallthrough]];
        case 2:
            game.Tap("BtnReStep");
            game.Wait(UndoSeconds);
            break;
        case 3:
            game.Tap("BtnBoost");
            break;
        case 4:
        case 5:
            game.Pause();
            game.Resume();
            break;
        case 6:
        case 7:
            game.Tap("UIViewButton");
            break;
        case 8:
            board.Leave();
            board.Open(level);
            break;
        default:
            break;
        }
    }

    /// Plays the record's moves from the level's position, and holds each entry against what the rules then do.
    static void ReplayRecord(ChessEngine& replay, int side)
    {
        std::map<PlayerType, int> turns;
        for (const auto& [number, entry] : Record()._allMove) {
            // Castling takes two entries, and the engine makes both moves in one. The entry marked
            // Castling follows the king's and was dealt with there.
            if (entry.Castling)
                continue;
            const std::string from = entry.Move().left(2).toStdString();
            const std::string to = entry.Move().right(2).toStdString();
            const std::string piece = replay.c0_D_what_at(from);
            ASSERT_TRUE(replay.c0_D_can_be_moved(from, to)) << "entry " << number;
            EXPECT_EQ(entry.Piece(), GameManager::PieceLongType(piece[1], piece[0]));
            EXPECT_EQ(entry.Type() == PlayerType::PlayerMove, replay.c0_sidemoves == side);

            const std::size_t length = replay.c0_position.size();
            replay.c0_move_to(from, to);
            replay.c0_sidemoves = -replay.c0_sidemoves;
            const auto next = Record()._allMove.find(number + 1);
            // The king's entry must be followed by a marked one exactly when the engine's list
            // ends in its sign for castling.
            EXPECT_EQ(next != Record()._allMove.end() && next->second.Castling, replay.c0_moveslist.ends_with("[0]"));
            // A capture shortens the position's text, and this holds for en passant too, where the
            // target square was empty.
            const bool captured = replay.c0_position.size() < length;
            EXPECT_EQ(entry.BrokenPiece != GameTypeEnum::None, captured) << "entry " << number;
            EXPECT_EQ(Record()._aiBrokenPiece.contains(number) || Record()._playerBrokenPiece.contains(number),
                      captured);
            ++turns[entry.Type()];
        }
        // Both counters start from Budget: after three moves of the player, 97 are left. Castling
        // counts as one move, since its second entry was skipped.
        EXPECT_EQ(Record().PlayerMove, Budget - turns[PlayerType::PlayerMove]);
        EXPECT_EQ(Record().AIMove, Budget - turns[PlayerType::AiMove]);
    }

    void ExpectAgreement(const LevelData& level)
    {
        // While a piece is on its way, the screen lags behind the engine, so the comparison waits
        // for the end of the animation.
        game.WaitUntil([] { return !Match().IsAnimating(); });
        const BoardPlayer::Position pieces =
            BoardPlayer::PiecesOf(QString::fromStdString(Match().chessEngine.GetCurrentFEN()));
        EXPECT_EQ(board.PiecesOnScreen(), pieces);
        EXPECT_EQ(BoardPlayer::PiecesOf(Record().LastFEN), pieces);
        EXPECT_EQ(Match().IsAIMove(), Match().chessEngine.c0_sidemoves != level.PieceColor);
        EXPECT_EQ(Record()._playerMove.size() + Record()._aiMove.size(), Record()._allMove.size());

        ChessEngine replay = ChessEngine::FromFEN(level.FEN.toStdString());
        ReplayRecord(replay, level.PieceColor);
        EXPECT_EQ(replay.c0_sidemoves, Match().chessEngine.c0_sidemoves);
        // The record does not say what a pawn became, so only the colours can be compared.
        const auto sameColour = [](const auto& a, const auto& b) {
            return a.first == b.first && a.second[0] == b.second[0];
        };
        EXPECT_TRUE(std::ranges::equal(BoardPlayer::PiecesOf(QString::fromStdString(replay.GetCurrentFEN())), pieces,
                                       sameColour));
    }

    // Must stay above board, which is built from it, as members are initialised in the order of
    // their declaration.
    GameHarness game;
    MatchPlayer board{game};
    std::mt19937 dice;
};

// TAVRIN_RANDOM_GAMES makes it longer.
TEST_F(RandomGamesTest, TheScreenTheRulesAndTheRecordAgreeAfterEveryStep)
{
    for (int seed = 0; seed < RunLength("TAVRIN_RANDOM_GAMES", 4) && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "game " << seed);
        dice.seed(seed);
        // Four games in a row go once through the four positions. The dice are seeded before this
        // line, so the player's colour follows from the seed as well.
        LevelData level = MatchPlayer::CustomLevel(Positions[seed % Positions.size()], Roll(2) == 0 ? 1 : -1);
        level.TimeType = TimeType::LimitCountMove;
        level.PlayerMove = Budget;
        board.Open(level);
        for (int step = 0; step < StepsInAGame && !Match().IsGameOver() && !HasFailure(); ++step) {
            StartMove();
            Interrupt(level);
            ExpectAgreement(level);
        }
    }
}

} // namespace
