#pragma once

#include "chess/search/Worker.h"
#include "framework/base/BehaviourHelper.h"
#include "framework/constants/ConstantGame.h"

/// Runs the search on a worker thread, one request at a time, and answers on the main thread after a pause for thought.
class QuorinScriptObject : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether any driver's worker is at work.
    static bool IsAnySearching() { return Search::Worker::IsAnyBusy(); }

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
    Routine MathMoveByEngine(bool isHelp);
    /// Also logs the engine's complaint, if it has one.
    Search::Worker::Outcome TakeOutcome();
    double ThinkPause(double searchSeconds) const;

    Search::Worker _worker;
    RoutineHandle _mathMoveByEngine;
};
