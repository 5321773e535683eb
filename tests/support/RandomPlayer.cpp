/*
 * Plays the game at random from a seed. Each call of Act draws one action by weight and carries it
 * out through the harness. Targets, pauses and dates come from the same generator, so a seed
 * repeats its draws as long as the game behaves the same. If the game has asked to quit by then,
 * it is started again.
 */
#include "support/RandomPlayer.h"

#include "chess/rules/Perft.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/Stage.h"
#include "platform/ui/PointerArea.h"
#include "support/BoardPlayer.h"
#include "support/MatchPlayer.h"

#include <QQuickWindow>

#include <algorithm>

void RandomPlayer::Act()
{
    struct Action
    {
        int Weight;
        void (RandomPlayer::*Do)();
    };
    static constexpr Action Actions[] = {
        {500, &RandomPlayer::TapSomething}, {50, &RandomPlayer::TapAnywhere}, {70, &RandomPlayer::Drag},
        {20, &RandomPlayer::Hold},          {50, &RandomPlayer::PressBack},   {150, &RandomPlayer::PlayMove},
        {140, &RandomPlayer::Linger},       {12, &RandomPlayer::GoAway},      {5, &RandomPlayer::ChangeDate},
        {3, &RandomPlayer::Restart},
    };
    // Must equal the sum of the weights above. With a smaller sum, a high lot would match no
    // action, and the call below would go through the end of the array.
    constexpr int TotalWeight = 1000;

    int lot = _random.bounded(TotalWeight);
    // Takes off one weight after another until the lot falls below zero: 560 becomes 60, then 10,
    // then -60, which picks Drag.
    const auto* action = std::ranges::find_if(Actions, [&](const Action& each) { return (lot -= each.Weight) < 0; });
    (this->*action->Do)();
    // The exchange clears the request, so that it leads to one restart only.
    if (std::exchange(_game.HasAskedToQuit, false))
        Restart();
}

QPoint RandomPlayer::AnyPoint()
{
    const QSize size = Stage::Instance().Window().size();
    return {_random.bounded(size.width()), _random.bounded(size.height())};
}

// Relies on the visible items coming layer by layer, with the uppermost last. If nothing takes
// taps, any point in the window will do.
QPoint RandomPlayer::AnyTarget()
{
    const Stage& stage = Stage::Instance();
    const QRect window(QPoint(), stage.Window().size());
    std::vector<const QQuickItem*> targets;
    const QQuickItem* layer = nullptr;
    for (const QQuickItem* item : _game.VisibleItems()) {
        if (item->parentItem() == stage.UiRoot() || item->parentItem() == stage.OverlayRoot())
            layer = item;
        if (!qobject_cast<const PointerArea*>(item) || !window.contains(GameHarness::CentreOf(*item)))
            continue;
        // A new layer discards the targets beneath it only when its own first target turns up, so
        // a layer without targets leaves the lower ones in play.
        if (std::exchange(layer, nullptr))
            targets.clear();
        targets.push_back(item);
    }
    if (targets.empty())
        return AnyPoint();
    const QQuickItem* target = targets[_random.bounded(static_cast<int>(targets.size()))];
    // Noted here, so drags and holds count as well as taps.
    _tapped.insert(target->objectName());
    return GameHarness::CentreOf(*target);
}

void RandomPlayer::TapSomething()
{
    _game.TapAt(AnyTarget());
}

void RandomPlayer::TapAnywhere()
{
    _game.TapAt(AnyPoint());
}

void RandomPlayer::Drag()
{
    _game.Drag(AnyTarget(), AnyPoint(), _random.bounded(1, 8));
}

void RandomPlayer::Hold()
{
    const QPoint point = AnyTarget();
    _game.Press(point);
    _game.Wait(_random.bounded(1.5));
    _game.Release(point);
}

void RandomPlayer::PressBack()
{
    _game.PressBack();
}

/// In a match: makes a move, mostly a good one, and usually waits for what comes of it.
void RandomPlayer::PlayMove()
{
    GameManager* match = GameManager::Instance();
    // Without a turn to play, or with a popup open, an ordinary tap takes the place of the move.
    if (!match || !match->IsPlayerToMove() || UIManager::Instance().IsOpenedPopups()) {
        TapSomething();
        return;
    }
    const std::vector<Rules::ListedMove> moves = Rules::LegalMoves(match->chessEngine);
    if (moves.empty())
        return;
    // Three times in four the search chooses, at depth 3 instead of its usual 6 to save time.
    const std::string move = _random.bounded(4) > 0 ? MatchPlayer::BestMove(3)
                                                    : moves[_random.bounded(static_cast<int>(moves.size()))].Text();
    const BoardPlayer board(_game);
    // Only the two squares are tapped. A promotion letter is ignored, and the popup is left to
    // later actions.
    for (const QPoint square : {board.PointOf(move.substr(0, 2)), board.PointOf(move.substr(2, 2))})
        _game.TapAt(square);
    _game.Wait(_random.bounded(6.0));
}

void RandomPlayer::Linger()
{
    _game.Wait(_random.bounded(3.0));
}

void RandomPlayer::GoAway()
{
    constexpr double LongestAbsence = 2 * 3600;
    // The clock advances between Pause and Resume, so the time, up to two hours, passes while the
    // game is away.
    _game.Pause();
    _game.Clock.Advance(_random.bounded(LongestAbsence));
    _game.Resume();
}

void RandomPlayer::ChangeDate()
{
    // The upper bound is excluded: the date moves by -20 to 59 days, so it can also go back.
    _game.Clock.AdvanceDays(_random.bounded(-20, 60));
}

void RandomPlayer::Restart()
{
    _game.Restart();
    Restarted();
}
