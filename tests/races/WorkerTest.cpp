/*
 * Runs chess searches on a worker's thread and checks how outcomes are handed over, how requests
 * overtake each other, and how a search is stopped or destroyed midway. Each test declares its
 * engine before the worker, so the engine outlives the thread that uses it. The waits in
 * HeadStarts make the second call meet the thread at different moments of its life.
 */
#include "chess/search/Worker.h"

#include "chess/books/BookData.h"
#include "chess/search/ChessEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

using namespace std::chrono_literals;
using Search::ChessEngine;
using Search::Worker;

namespace {

/// Far more than any test waits for, at `EndlessDepth`.
constexpr auto Thicket = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 20";
constexpr int EndlessDepth = 10;
// The king on g8 is shut in by its own pawns, so the rook mates at once on a8. That makes the
// expected move certain at a small depth.
constexpr auto MateByA8 = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 30";
constexpr auto Opening = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr int ShallowDepth = 3;

/// From before the thread has started to well into the search.
constexpr std::array HeadStarts{0us, 0us, 20us, 200us, 2000us, 20000us};

/// With the shipped book, as the game makes one.
struct Engine : ChessEngine
{
    Engine() : Engine(std::istringstream(std::string(BookData::Resource()))) {}

private:
    // Takes the stream as a parameter so that it exists before the base is built; a member would
    // be constructed too late. It ends with this constructor, so the base has to be done with the
    // book by then.
    explicit Engine(std::istringstream book) : ChessEngine(&book) {}
};

/// Never joins the thread, so only the worker's flag orders the reading after the writing.
Worker::Outcome Poll(Worker& worker)
{
    while (!worker.IsDone())
        std::this_thread::yield();
    return worker.TakeOutcome();
}

} // namespace

TEST(SearchWorker, HandsEachOutcomeToAnOwnerThatPolls)
{
    Engine engine;
    Worker worker;
    // Good and bad requests take turns on one worker, so a failure must not spoil the round after
    // it.
    for (int round = 0; round < 20; ++round) {
        worker.Start(engine, MateByA8, ShallowDepth);
        EXPECT_EQ(Poll(worker).Move, "a1a8");
        worker.Start(engine, "not a position", ShallowDepth);
        EXPECT_FALSE(Poll(worker).Succeeded);
    }
}

TEST(SearchWorker, AnswersOnlyTheLastOfRequestsThatOvertakeEachOther)
{
    Engine engine;
    Worker worker;
    for (const auto headStart : HeadStarts) {
        worker.Start(engine, Thicket, EndlessDepth);
        std::this_thread::sleep_for(headStart);
        // Started without stopping the first request or taking its outcome. Neither a move nor a
        // complaint of the abandoned search may show up below.
        worker.Start(engine, MateByA8, ShallowDepth);
        const Worker::Outcome outcome = Poll(worker);
        EXPECT_EQ(outcome.Move, "a1a8");
        EXPECT_EQ(outcome.Complaint, "");
    }
}

TEST(SearchWorker, StopsBeforeTheFirstNodeOrAfterIt)
{
    Engine engine;
    Worker worker;
    // Stopping a worker that has never started must simply return.
    worker.Stop();
    for (const auto headStart : HeadStarts) {
        worker.Start(engine, Thicket, EndlessDepth);
        std::this_thread::sleep_for(headStart);
        EXPECT_FALSE(worker.IsDone());
        worker.Stop();
        // Stop has to return with the search over, as the outcome is taken right after it. A
        // search that was cut short still counts as succeeded, even with no head start.
        ASSERT_TRUE(worker.IsDone());
        EXPECT_TRUE(worker.TakeOutcome().Succeeded);
    }
}

TEST(SearchWorker, MayBeDestroyedInTheMiddleOfASearch)
{
    for (const auto headStart : HeadStarts) {
        Engine engine;
        auto worker = std::make_unique<Worker>();
        worker->Start(engine, Thicket, EndlessDepth);
        std::this_thread::sleep_for(headStart);
        // The question goes to the class and not to one worker, so a search left running elsewhere
        // would upset the check after the reset.
        EXPECT_TRUE(Worker::IsAnyBusy());
        worker.reset();
        EXPECT_FALSE(Worker::IsAnyBusy());
    }
}

TEST(SearchWorker, SharesNothingWithAnother)
{
    std::array<Engine, 2> engines;
    std::array<Worker, 2> workers;
    for (const char* fen : {Opening, Thicket}) {
        // Both are started before either is polled, so that the two searches can overlap.
        for (std::size_t each = 0; each < workers.size(); ++each)
            workers[each].Start(engines[each], fen, ShallowDepth);
        for (Worker& worker : workers)
            EXPECT_TRUE(Poll(worker).Move.has_value());
    }
}
