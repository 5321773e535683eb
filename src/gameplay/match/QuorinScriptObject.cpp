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

std::atomic<int> runningSearches = 0;

/// "e7-e8=Q" for "e7e8q".
QString AnswerText(const QString& move)
{
    const QString squares = move.left(2) + '-' + move.mid(2, 2);
    return move.size() > 4 ? squares + '=' + move.at(4).toUpper() : squares;
}

} // namespace

QuorinScriptObject::QuorinScriptObject()
{
    std::istringstream book{std::string(BookData::Resource())};
    _engine = std::make_unique<Search::ChessEngine>(&book);
    _engine->Log = [this](std::string_view complaint) { _outcome.Complaint = complaint; };
}

QuorinScriptObject::~QuorinScriptObject() = default;

bool QuorinScriptObject::IsAnySearching()
{
    return runningSearches > 0;
}

void QuorinScriptObject::SetRequest(const QString& fen, bool isHelp)
{
    Stop();
    _calculateComplete = false;
    ++runningSearches;
    _worker = std::jthread(std::bind_front(&QuorinScriptObject::Calculate, this), fen.toStdString(),
                           isHelp ? ConstantGame::DEEP_HELPER : Deep);
    _mathMoveByEngine = StartRoutine(MathMoveByEngine(isHelp));
}

void QuorinScriptObject::Stop()
{
    _mathMoveByEngine.Stop();
    // This asks the search to stop and waits for it, which takes one more node.
    _worker = {};
    LogComplaint();
}

void QuorinScriptObject::LogComplaint()
{
    if (!_outcome.Complaint.empty())
        qInfo().noquote() << QString::fromStdString(std::exchange(_outcome.Complaint, {}));
}

void QuorinScriptObject::Calculate(const std::stop_token& stop, const std::string& fen, int depth)
{
    _outcome.Succeeded = _engine->GetNextMove(fen, "", depth, _outcome.Move, stop);
    _calculateComplete.store(true, std::memory_order_release);
    --runningSearches;
}

Routine QuorinScriptObject::MathMoveByEngine(bool isHelp)
{
    const double start = FrameLoop::Instance().Time();
    // However quick the worker is, the answer never comes from inside the request.
    co_await NextFrame();
    co_await Until([this] { return _calculateComplete.load(std::memory_order_acquire); });

    // A search that outgrows its move stack may have no move yet, which must not pass for having no legal one.
    const bool gaveUp = !_outcome.Move && !_outcome.Complaint.empty();
    LogComplaint();
    if (!_outcome.Succeeded || (gaveUp && !isHelp)) {
        Failed.Raise();
        co_return;
    }
    QString answer;
    if (_outcome.Move) {
        answer = AnswerText(QString::fromStdString(*_outcome.Move));
        co_await Seconds(ThinkPause(FrameLoop::Instance().Time() - start));
    }
    Answered.Raise(answer, isHelp);
}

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
