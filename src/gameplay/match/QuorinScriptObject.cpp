/*
 * Hands a position to the worker thread and turns its outcome into an event on the main thread.
 * SetRequest ends what is under way, then starts the worker together with a routine that waits for
 * it frame by frame. The routine takes the outcome and raises Failed, or raises Answered after a
 * pause. calculateComplete tells Stop whether an outcome is still to be taken.
 */
#include "gameplay/match/QuorinScriptObject.h"

#include "chess/books/BookData.h"
#include "chess/search/ChessEngine.h"
#include "framework/constants/Helpers.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/FrameLoop.h"

#include <sstream>

namespace {

constexpr double TutorialPause = 1;
constexpr double PlainPause = 2;

/// "e7-e8=Q" for "e7e8q".
QString AnswerText(const QString& move)
{
    const QString squares = move.left(2) + '-' + move.mid(2, 2);
    return move.size() > 4 ? squares + '=' + move.at(4).toUpper() : squares;
}

} // namespace

QuorinScriptObject::QuorinScriptObject() = default;

QuorinScriptObject::~QuorinScriptObject() = default;

void QuorinScriptObject::Awake()
{
    // The book is built into the program, so there is always one to read.
    std::istringstream book{std::string(BookData::Resource())};
    Engine1 = std::make_unique<Search::ChessEngine>(&book);
}

void QuorinScriptObject::SetRequest(const QString& fen, bool isHelp)
{
    // The worker and the engine are used again below, so the earlier search has to be over first.
    Stop();
    IsHelp = isHelp;
    Request = fen;
    Answer.clear();
    calculateComplete = false;
    getNextMove.Start(*Engine1, Request.toStdString(), IsHelp ? ConstantGame::DEEP_HELPER : Deep);
    _mathMoveByEngine = StartRoutine(MathMoveByEngine());
}

void QuorinScriptObject::Stop()
{
    // The routine goes first, so that it cannot raise an event for a request that has ended.
    _mathMoveByEngine.Stop();
    // During the pause for thought the outcome is already taken, and ending the routine was
    // enough.
    if (std::exchange(calculateComplete, true))
        return;
    getNextMove.Stop();
    // The move is dropped here, but a complaint still reaches the log.
    TakeOutcome();
    Request.clear();
}

Search::Worker::Outcome QuorinScriptObject::TakeOutcome()
{
    Search::Worker::Outcome outcome = getNextMove.TakeOutcome();
    if (!outcome.Complaint.empty())
        qInfo().noquote() << QString::fromStdString(outcome.Complaint);
    return outcome;
}

Routine QuorinScriptObject::MathMoveByEngine()
{
    const double start = FrameLoop::Instance().Time();
    // However quick the worker is, the answer never comes from inside the request.
    co_await NextFrame();
    co_await Until([this] { return getNextMove.IsDone(); });
    const Search::Worker::Outcome outcome = TakeOutcome();
    // Set before the pause and the events, so that a later Stop does not take the outcome a second
    // time.
    calculateComplete = true;
    Request.clear();
    Answer = outcome.Move ? QString::fromStdString(*outcome.Move) : QString();

    // A search that outgrows its move stack may have no move yet, which must not pass for having no legal one.
    const bool gaveUp = !outcome.Move && !outcome.Complaint.empty();
    // A hint that gave up is not a failure: it goes on and is answered with an empty text.
    if (!outcome.Succeeded || (gaveUp && !IsHelp)) {
        IsHelp = false;
        Failed.Raise();
        co_return;
    }
    const QString text = Answer.isEmpty() ? QString() : AnswerText(Answer);
    if (!text.isEmpty())
        co_await Seconds(ThinkPause(FrameLoop::Instance().Time() - start));
    // The flag is cleared before the handlers run, not after them, when it could wipe the flag of
    // a newer request.
    Answered.Raise(text, std::exchange(IsHelp, false));
}

// The two fixed pauses come on top of the search time; only a match in the game scene takes that
// time into account.
double QuorinScriptObject::ThinkPause(double searchSeconds) const
{
    const GameManager* match = GameManager::Instance();
    if (match && match->IsTutorial())
        return TutorialPause;
    if (!match || NavigationService->CurrentSceneType() != SceneType::Game)
        return PlainPause;
    return Helpers::CalculatePause(searchSeconds, match->LevelData().TimeType, match->LevelData().TimeToStep);
}

#include "moc_QuorinScriptObject.cpp"
