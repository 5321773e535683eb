#pragma once

#include "chess/search/Worker.h"
#include "framework/base/BehaviourHelper.h"
#include "framework/constants/ConstantGame.h"

#include <memory>

/// Runs the search on a worker thread, one request at a time, and answers on the main thread after a pause for thought.
class QuorinScriptObject : public BehaviourHelper
{
    Q_OBJECT
    QML_ELEMENT

public:
    QuorinScriptObject();
    ~QuorinScriptObject() override;

    /// Whether any driver's worker is at work.
    static bool IsAnySearching() { return Search::Worker::IsAnyBusy(); }

    void SetDeep(const QString& depth) { Deep = depth.toInt(); }
    /// Replaces the request that is being served, if there is one.
    void SetRequest(const QString& fen, bool isHelp);
    /// Ends the request without an answer.
    void Stop();

    /// The position being served. It is emptied when its answer is taken.
    QString Request;
    /// The engine's move as it gives it ("e7e8q"), once taken; empty before, and when there is no legal move.
    QString Answer;
    /// The depth of the engine's own moves. A hint has its own.
    int Deep = ConstantGame::DEEP_DEFAULT;
    /// The scene's one engine, made with its opening book when the driver starts. A search that runs has it to itself.
    std::unique_ptr<Search::ChessEngine> Engine1;

    /// The move, as in "e2-e4" or "e7-e8=Q" and empty when there is no legal one, and whether it is a hint.
    Event<const QString&, bool> Answered;
    /// The engine could not search the position, or gave up before it had a move to play.
    Event<> Failed;

protected:
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    Routine MathMoveByEngine();
    /// Also logs the engine's complaint, if it has one.
    Search::Worker::Outcome TakeOutcome();
    double ThinkPause(double searchSeconds) const;

    /// Whether the request is a hint, searched deeper.
    bool IsHelp = false;
    /// No search of this driver's is running, or waiting to be taken.
    bool calculateComplete = true;
    /// The thread of the last request. Declared after the engine, so that it is joined before the engine goes.
    Search::Worker getNextMove;
    RoutineHandle _mathMoveByEngine;
};
