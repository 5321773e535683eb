#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace Search {

class ChessEngine;

/// Runs its owner's engine on a thread of its own, one request at a time. The owner, on one thread, polls for the
/// outcome, and keeps the engine until the worker has gone.
class Worker
{
public:
    struct Outcome
    {
        bool Succeeded = false;
        std::optional<std::string> Move;
        /// What the engine has to say of a search that ended early.
        std::string Complaint;
    };

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() = default;

    /// Whether any worker is searching.
    static bool IsAnyBusy();

    /// Replaces the request that is being served, if there is one. Only this worker may use the engine meanwhile.
    void Start(ChessEngine& engine, std::string fen, int depth);
    /// Aborts the search and waits for it, which takes one more node.
    void Stop();

    bool IsDone() const { return _isDone.load(std::memory_order_acquire); }
    /// Hands over what the last search left, once. The worker must be done.
    Outcome TakeOutcome();

private:
    void Calculate(const std::stop_token& stop, ChessEngine* engine, const std::string& fen, int depth);

    /// The thread's until it sets `_isDone`.
    Outcome _outcome;
    std::atomic<bool> _isDone = true;
    /// Last, so that it is joined before what it writes to goes.
    std::jthread _thread;
};

} // namespace Search
