#pragma once

#include "framework/base/BehaviourHelper.h"
#include "framework/constants/ConstantGame.h"

#include <atomic>
#include <optional>
#include <thread>

namespace Search {
class ChessEngine;
}

/// Runs the search on a worker thread, one request at a time, and answers on the main thread after a pause for thought.
class QuorinScriptObject : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT

public:
    QuorinScriptObject();
    ~QuorinScriptObject() override;

    /// Whether any driver's worker is at work.
    static bool IsAnySearching();

    void SetDeep(const QString& depth) { Deep = depth.toInt(); }
    /// Replaces the request that is being served, if there is one.
    void SetRequest(const QString& fen, bool isHelp);
    /// Ends the request without an answer.
    void Stop();

    /// The depth of the engine's own moves. A hint has its own.
    int Deep = ConstantGame::DEEP_DEFAULT;

    /// The move, as in "e2-e4" or "e7-e8=Q" and empty when there is no legal one, and whether it is a hint.
    Event<const QString&, bool> Answered;
    /// The engine could not search the position, or gave up before it had a move to play.
    Event<> Failed;

protected:
    void OnDestroy() override { Stop(); }

private:
    struct Outcome
    {
        bool Succeeded = false;
        std::optional<std::string> Move;
        /// What the engine has to say of a search that ended early.
        std::string Complaint;
    };

    Routine MathMoveByEngine(bool isHelp);
    void Calculate(const std::stop_token& stop, const std::string& fen, int depth);
    void LogComplaint();
    double ThinkPause(double searchSeconds) const;

    std::unique_ptr<Search::ChessEngine> _engine;
    /// The worker's until it sets `_calculateComplete`.
    Outcome _outcome;
    std::atomic<bool> _calculateComplete = true;
    RoutineHandle _mathMoveByEngine;
    /// Last, so that it is joined before what it writes to goes.
    std::jthread _worker;
};
