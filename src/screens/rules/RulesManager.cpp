/*
 * Builds the tutorial's pages once and moves a bounded position over them. Strokes from
 * SwipeManager and the screen's own buttons both end in TurnBy, which raises ChangeCurrentPosition
 * so that listeners read the new page back from here. The installer creates the manager, provides
 * it to the container and then initializes it.
 */
#include "screens/rules/RulesManager.h"

#include "framework/constants/Helpers.h"
#include "framework/constants/Strings.h"
#include "framework/popups/UiElementType.h"
#include "platform/ui/Button.h"
#include "screens/rules/SwipeManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

/// The text key of each page's title, by GameRulesType.
constexpr std::array TitleKeys{"Undefined", "Queen", "Rook", "Bishop", "Knight", "King", "Pawn"};

} // namespace

RulesData::RulesData(GameRulesType type, const LocalizationManager& texts)
    : Type(type), TypePiece(Helpers::GetGameRulesType(GameTypeColor::White, type)),
      ChessTexture(Strings::PieceWhiteTexture.at(type)),
      ChessDescription(texts.GetString(Strings::RulesPieceDescription.at(type))),
      ChessTitle(texts.GetString(TitleKeys.at(static_cast<std::size_t>(type))))
{}

void RulesManager::Awake()
{
    for (int page = FirstPage; page <= LastPage; ++page) {
        const auto type = static_cast<GameRulesType>(page);
        _pages.try_emplace(type, type, *LocalizationManager);
    }
}

void RulesManager::Initialize()
{
    BtnPrevious = FindByName<Button>(SceneObject(), UiElementButton::BtnPrevious);
    BtnNext = FindByName<Button>(SceneObject(), UiElementButton::BtnNext);
    SetViewButton();

    // A stroke to the right goes back a page and one to the left goes forward; vertical strokes
    // are ignored.
    SwipeManager::Instance().Init({this, [this](Swipe direction) {
                                       if (direction == Swipe::Right)
                                           GetPreviousRules();
                                       else if (direction == Swipe::Left)
                                           GetNextRules();
                                   }});
}

const RulesData& RulesManager::GetCurrentRulesData()
{
    // Before a page was asked for the position is 0, which has no entry in the map. The first read
    // lifts it to 1 without raising the event.
    _currentPosition = std::max(_currentPosition, FirstPage);
    // The map is filled only in Awake, so this reference holds as long as the manager does, and
    // UiBaseRules keeps its address.
    return _pages.at(static_cast<GameRulesType>(_currentPosition));
}

const RulesData& RulesManager::TurnBy(int pages)
{
    // A step past either end changes nothing and raises no event: from page 6, one forward gives
    // 7, and page 6 is returned again.
    if (const int page = _currentPosition + pages; page >= FirstPage && page <= LastPage) {
        _currentPosition = page;
        ChangeCurrentPosition.Raise();
    }
    SetViewButton();
    return GetCurrentRulesData();
}

void RulesManager::SetViewButton()
{
    BtnNext->setEnabled(_currentPosition < LastPage);
    BtnPrevious->setEnabled(_currentPosition > FirstPage);
}

void RulesInstaller::InstallBindings(Container& container)
{
    auto* manager = AddComponent<RulesManager>(SceneObject());
    container.Provide(*manager);
    manager->Initialize();
}

#include "moc_RulesManager.cpp"
