#include "gameplay/match/QuorinScriptObject.h"

#include "framework/constants/Helpers.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/FrameLoop.h"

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

void QuorinScriptObject::SetRequest(const QString& fen, bool isHelp)
{
    Stop();
    _worker.Start(fen.toStdString(), isHelp ? ConstantGame::DEEP_HELPER : Deep);
    _mathMoveByEngine = StartRoutine(MathMoveByEngine(isHelp));
}

void QuorinScriptObject::Stop()
{
    _mathMoveByEngine.Stop();
    _worker.Stop();
    TakeOutcome();
}

Search::Worker::Outcome QuorinScriptObject::TakeOutcome()
{
    Search::Worker::Outcome outcome = _worker.TakeOutcome();
    if (!outcome.Complaint.empty())
        qInfo().noquote() << QString::fromStdString(outcome.Complaint);
    return outcome;
}

Routine QuorinScriptObject::MathMoveByEngine(bool isHelp)
{
    const double start = FrameLoop::Instance().Time();
    // However quick the worker is, the answer never comes from inside the request.
    co_await NextFrame();
    co_await Until([this] { return _worker.IsDone(); });
    const Search::Worker::Outcome outcome = TakeOutcome();

    // A search that outgrows its move stack may have no move yet, which must not pass for having no legal one.
    const bool gaveUp = !outcome.Move && !outcome.Complaint.empty();
    if (!outcome.Succeeded || (gaveUp && !isHelp)) {
        Failed.Raise();
        co_return;
    }
    QString answer;
    if (outcome.Move) {
        answer = AnswerText(QString::fromStdString(*outcome.Move));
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
