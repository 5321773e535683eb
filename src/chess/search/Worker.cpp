#include "chess/search/Worker.h"

#include "chess/books/BookData.h"
#include "chess/search/ChessEngine.h"

#include <cassert>
#include <sstream>
#include <utility>

namespace Search {
namespace {

std::atomic<int> busyWorkers = 0;

} // namespace

Worker::Worker()
{
    std::istringstream book{std::string(BookData::Resource())};
    _engine = std::make_unique<ChessEngine>(&book);
    _engine->Log = [this](std::string_view complaint) { _outcome.Complaint = complaint; };
}

Worker::~Worker() = default;

bool Worker::IsAnyBusy()
{
    return busyWorkers > 0;
}

void Worker::Start(std::string fen, int depth)
{
    Stop();
    _outcome = {};
    _isDone = false;
    ++busyWorkers;
    _thread = std::jthread(std::bind_front(&Worker::Calculate, this), std::move(fen), depth);
}

void Worker::Stop()
{
    _thread = {};
}

Worker::Outcome Worker::TakeOutcome()
{
    assert(IsDone());
    return std::exchange(_outcome, {});
}

void Worker::Calculate(const std::stop_token& stop, const std::string& fen, int depth)
{
    _outcome.Succeeded = _engine->GetNextMove(fen, "", depth, _outcome.Move, stop);
    _isDone.store(true, std::memory_order_release);
    --busyWorkers;
}

} // namespace Search
