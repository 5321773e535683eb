#include "framework/navigation/UIBase.h"

#include "framework/base/IScreenAnalytics.h"
#include "framework/navigation/ILevelLinks.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"

#include <optional>

namespace {

constexpr double LinkDelaySeconds = 1;

/// Clears the waiting link, and answers its position if it names a level.
std::optional<int> TakeLink(const ILinkedLevels& levels)
{
    const int position = std::exchange(Resolve<ILevelLinks>().LevelDeepLink, 0);
    return position > 0 && levels.Contains(position) ? std::optional(position) : std::nullopt;
}

} // namespace

void UIBase::InitUIHandlers()
{
    AddCommand(BtnClose, {this, &UIBase::Back});
}

void UIBase::FillUIElementsInfo()
{
    if (auto* analytics = TryResolve<IScreenAnalytics>())
        analytics->OpenScene(Stage::Instance().ActiveSceneName());
    if (auto* links = TryResolve<ILevelLinks>()) {
        OnOpenWithDeepLink();
        links->OnOpenWithDeepLink.Subscribe(this, &UIBase::OnOpenWithDeepLink);
    }
}

void UIBase::OnApplicationPause(bool paused)
{
    const auto* links = TryResolve<ILevelLinks>();
    if (paused || !links)
        return;
    qInfo("[DeepLink] Level  = %d", links->LevelDeepLink);
    if (links->LevelDeepLink <= 0)
        return;
    auto& levels = Resolve<ILinkedLevels>();
    if (const auto position = TakeLink(levels))
        levels.Open(*position);
}

void UIBase::OnOpenWithDeepLink()
{
    const int link = Resolve<ILevelLinks>().LevelDeepLink;
    qInfo("[DeepLink] UIBase  = %d", link);
    // A link that comes during a pause is the resume's, which keeps the level's progress.
    if (link > 0 && !FrameLoop::Instance().IsPaused())
        StartRoutine(OpenLinkedLevel());
}

Routine UIBase::OpenLinkedLevel()
{
    auto& levels = Resolve<ILinkedLevels>();
    co_await Until([&] { return levels.IsLoaded(); });
    const auto position = TakeLink(levels);
    if (!position)
        co_return;
    levels.ResetProgress(*position);
    co_await Seconds(LinkDelaySeconds);
    // The catalogue may have been replaced by a shorter one meanwhile.
    if (levels.Contains(*position))
        levels.Open(*position);
}

#include "moc_UIBase.cpp"
