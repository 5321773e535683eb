#pragma once

#include "support/GameHarness.h"

#include <QRandomGenerator>

#include <functional>
#include <set>

/// Does at random what a player can do: taps, drags and holds on what takes them, the back key, moves in a match
/// (mostly good ones), lingering, leaving the game for a while, another date and a restart.
class RandomPlayer
{
public:
    RandomPlayer(GameHarness& game, quint32 seed) : _game(game), _random(seed) {}

    void Act();

    /// Runs after the game has been started again, by the player or because the game asked to quit.
    std::function<void()> Restarted = [] {};
    /// The names of the things tapped so far.
    const std::set<QString>& Tapped() const { return _tapped; }

private:
    QPoint AnyPoint();
    /// A point on something that takes taps and lies in the uppermost screen or popup.
    QPoint AnyTarget();

    void TapSomething();
    void TapAnywhere();
    void Drag();
    void Hold();
    void PressBack();
    void PlayMove();
    void Linger();
    void GoAway();
    void ChangeDate();
    void Restart();

    GameHarness& _game;
    QRandomGenerator _random;
    std::set<QString> _tapped;
};
