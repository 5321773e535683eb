#pragma once

#include "data/levels/LevelData.h"
#include "support/BoardPlayer.h"

/// Plays whole matches in the game scene. The game must have been started.
class MatchPlayer : public BoardPlayer
{
public:
    explicit MatchPlayer(GameHarness& game) : BoardPlayer(game), _game(game) {}

    /// A custom level without a clock, with a number that is still free.
    static LevelData CustomLevel(const QString& fen, int side = 1);
    /// What the search would play in the running match: "e2e4" or "e7e8q".
    static std::string BestMove(int depth = 6);

    /// Asks for the game scene, and waits for the match.
    void Open(const LevelData& level);
    /// Waits for the match that something else has asked for. It may replace a running one.
    void WaitForMatch();
    /// Leaves by the back button and its question.
    void Leave();

    /// Plays "e2e4", or "e7e8n" with the choice in the promotion popup.
    void Play(const std::string& move);
    /// Answers in the engine's place, before its pause for thought is over: "e7-e5" or "b2-b1=N".
    void Reply(const QString& answer);

    /// Plays the search's best moves until the match is over, and waits for its result.
    void Win();
    /// Plays moves that do not mate until the match is over, and waits for its result. For a level with a move budget.
    void Lose();

private:
    void PlayOut(const std::function<std::string()>& chooseMove);

    GameHarness& _game;
};
