/*
 * Serves one search at a time: the thread fills `_outcome`, then sets `_isDone`, and only after
 * that may the owner take the outcome.
 */
#include "chess/search/Worker.h"

#include "chess/search/ChessEngine.h"

#include <cassert>
#include <utility>

namespace Search {
namespace {

std::atomic<int> busyWorkers = 0;

} // namespace

bool Worker::IsAnyBusy()
{
    return busyWorkers > 0;
}

void Worker::Start(ChessEngine& engine, std::string fen, int depth)
{
    // The old thread must be joined first, because it still uses the engine and writes to
    // `_outcome`.
    Stop();
    _outcome = {};
    engine.Log = [this](std::string_view complaint) { _outcome.Complaint = complaint; };
    _isDone = false;
    ++busyWorkers;
    _thread = std::jthread(std::bind_front(&Worker::Calculate, this), &engine, std::move(fen), depth);
}

void Worker::Stop()
{
    // Assigning an empty jthread requests a stop and joins the old thread.
    _thread = {};
}

Worker::Outcome Worker::TakeOutcome()
{
    assert(IsDone());
    return std::exchange(_outcome, {});
}

void Worker::Calculate(const std::stop_token& stop, ChessEngine* engine, const std::string& fen, int depth)
{
    _outcome.Succeeded = engine->GetNextMove(fen, "", depth, _outcome.Move, stop);
    // Pairs with the acquire in `IsDone`, so whoever sees true also sees the finished outcome.
    _isDone.store(true, std::memory_order_release);
    --busyWorkers;
}

} // namespace Search
