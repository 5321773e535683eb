/*
 * Plays matches in the running game on behalf of a test. Moves are entered through the base class,
 * and the waits between them keep the test in step with the board's animations and with the other
 * side's turn. Winning and losing share one loop and differ only in the function that chooses the
 * next move.
 */
#include "support/MatchPlayer.h"

#include "chess/rules/Perft.h"
#include "chess/search/ChessEngine.h"
#include "data/progress/LevelsStorage.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/match/QuorinScriptObject.h"

namespace {

constexpr double SecondsToResult = 2.3;
constexpr int MostMoves = 20;

// Tries the legal moves on copies of the position and picks the first that leaves the other side a
// reply, so neither mate nor stalemate. If there is none, the first move of the list has to do.
// The list must not be empty.
std::string HarmlessMove()
{
    ChessEngine rules = BoardPlayer::Match().chessEngine;
    const std::vector<Rules::ListedMove> moves = Rules::LegalMoves(rules);
    const auto harmless = std::ranges::find_if(moves, [&](const Rules::ListedMove& move) {
        ChessEngine after = rules;
        Rules::Play(after, move);
        return !Rules::LegalMoves(after).empty();
    });
    return (harmless == moves.end() ? moves.front() : *harmless).Text().substr(0, 4);
}

} // namespace

LevelData MatchPlayer::CustomLevel(const QString& fen, int side)
{
    return {.LevelNumber = LevelsStorage::Instance().NextCustomLevelNumber(),
            .PlayerMove = 3,
            .PieceColor = side,
            .ChessChessStrength = 1,
            .LevelType = LevelTargetEnum::Custom,
            .TimeType = TimeType::UnLimit,
            .FEN = fen,
            .IsCustom = true};
}

// Searches from the position of the running match in a separate engine, with its books turned off.
// If the search gives no move, value() throws.
std::string MatchPlayer::BestMove(int depth)
{
    const auto engine = std::make_unique<Search::ChessEngine>();
    engine->UseBooks = false;
    std::optional<std::string> move;
    engine->GetNextMove(Match().chessEngine.GetCurrentFEN(), "", depth, move);
    return move.value();
}

void MatchPlayer::Open(const LevelData& level)
{
    NavigationService::Instance().Navigate(GameNavigationArgs(level));
    WaitForMatch();
}

void MatchPlayer::WaitForMatch()
{
    // Leaving a scene ends its match at once, so any that is running now is the new one.
    _game.WaitUntil([] { return GameManager::Instance() != nullptr; });
    _game.WaitForScene("Game");
}

// BtnCancel is the answer that leaves the match here, whatever its name suggests.
void MatchPlayer::Leave()
{
    _game.Tap("BtnBack");
    _game.Tap("BtnCancel");
    _game.WaitForScene("Riddles");
}

void MatchPlayer::Play(const std::string& move)
{
    static const std::map<char, QString> buttons{
        {'q', "BtnQueen"}, {'r', "BtnRook"}, {'b', "BtnBishop"}, {'n', "BtnKnight"}};
    Move(move);
    // No promotion popup means that the move is complete, and the method returns without waiting
    // for the animation.
    if (!_game.IsShown("BtnQueen"))
        return;
    _game.Wait(0.3);
    // The fifth letter chooses the piece: "e7e8n" taps BtnKnight, and "e7e8" falls back to the
    // queen. A letter outside the map makes at() throw.
    _game.Tap(buttons.at(move.size() > 4 ? move[4] : 'q'));
    _game.Tap("BtnSave");
    _game.WaitUntil([] { return !Match().IsAnimating(); });
}

void MatchPlayer::Reply(const QString& answer)
{
    _game.Wait(0.1);
    // Stopped before the answer is handed over, because that answer takes the place of the
    // engine's own.
    View().findChild<QuorinScriptObject*>()->Stop();
    Match().EngineAnswer(answer, false);
    _game.WaitUntil([] { return !Match().IsAnimating(); });
}

void MatchPlayer::Win()
{
    PlayOut([] { return BestMove(); });
}

void MatchPlayer::Lose()
{
    PlayOut(HarmlessMove);
}

void MatchPlayer::PlayOut(const std::function<std::string()>& chooseMove)
{
    WaitForTurn();
    // A match still open after 20 moves throws instead of looping on. The turn is awaited before
    // each choice, since the choosers read the position as it stands at that moment.
    for (int move = 0; !Match().IsGameOver(); ++move) {
        if (move == MostMoves)
            throw std::runtime_error("The match does not end");
        Play(chooseMove());
        WaitForTurn();
    }
    _game.Wait(SecondsToResult);
}
