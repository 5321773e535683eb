/*
 * Plays through scripted positions to reach the states a match can show: hint, check, 3D view,
 * promotion, pause and checkmate. One MatchPlayer serves all three games in turn.
 */
#include "Tour.h"
#include "data/levels/LevelManager.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameManager.h"
#include "support/MatchPlayer.h"

namespace {

void VisitPuzzle(Tour& tour, MatchPlayer& player)
{
    player.Open(LevelManager::Instance().LevelListOtherMedium.front());
    tour.Shoot("puzzle", 1.2);
    tour.Game.Tap("BtnBoost");
    tour.Shoot("thinking");
    tour.Game.WaitUntil([] { return GameManager::Instance()->IsHintActive(); });
    tour.Shoot("hint");
    tour.Game.Tap("BtnBack");
    tour.Shoot("leave");
    tour.Game.Tap("BtnOk");
}

void VisitTimedGame(Tour& tour, MatchPlayer& player)
{
    // White's pawn on b7 stands next to the rook on a8, ready to promote by capture. The bishop on
    // c5 bears on f2, which gives the check.
    LevelData level = MatchPlayer::CustomLevel("r1bqk2r/pP3ppp/2n2n2/2bpp3/2B1P3/2N2N2/P1PP1PPP/R1BQK2R w KQkq - 0 1");
    level.TimeType = TimeType::LimitTimeGame;
    level.TimeToGame = 300;
    player.Open(level);
    player.Play("e1g1");
    player.Reply("d5-c4");
    player.Play("f3e5");
    player.Reply("c5-f2");
    tour.Shoot("check", 0.25);
    // Tapped while the king on g1 is in check from f2.
    player.TapSquare("g1");
    tour.Game.Tap("UIViewButton");
    tour.Shoot("3d", 2);
    tour.Game.Tap("UIViewButton");
    tour.Game.Tap("BtnSubMenu");
    tour.Shoot("info");
    tour.Game.PressBack();
    // The rook takes the checking bishop; without an answer to the check the script could not go
    // on to the promotion.
    player.Play("f1f2");
    player.Reply("e8-g8");
    // Move instead of Play, since the pawn's arrival on a8 leaves the choice of piece open for the
    // picture.
    player.Move("b7a8");
    tour.Shoot("promotion");
    tour.Game.PressBack();
}

void VisitMatch(Tour& tour)
{
    tour.Game.Start();
    MatchPlayer player(tour.Game);
    VisitPuzzle(tour, player);
    VisitTimedGame(tour, player);

    // Black is to move, and White's king on g1 is shut in by its own pawns on f2, g2 and h2, so
    // a8-a1 is mate at once.
    player.Open(MatchPlayer::CustomLevel("r3k3/8/8/8/8/8/5PPP/6K1 b - - 0 1", -1));
    UIManager::Instance().CreateNewUIElement(UiElementType::Pause);
    tour.Shoot("pause");
    tour.Game.Tap("BtnContinueGame");
    player.Play("a8a1");
    tour.Shoot("checkmate");
}

const Tour::Leg match("match", VisitMatch);

} // namespace
