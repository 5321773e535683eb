/*
 * Shows the open page and restarts its demonstration each time the page turns. The buttons only
 * ask RulesManager to turn; its event then leads through ChangeRules to Redraw, so a swipe takes
 * the same path. At the first or last page no event comes, and the running demonstration goes on.
 */
#include "screens/rules/UiBaseRules.h"

#include "framework/navigation/NavigationService.h"
#include "framework/navigation/RiddlesNavigationArgs.h"
#include "gameplay/match/GameManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"
#include "screens/rules/RulesManager.h"

namespace {

/// The position of each page, in page order.
constexpr std::array FENs{
    "4k3/pppppppp/8/8/8/8/3K4/4Q3 w KQkq - 0 1",  "4k3/pppppppp/8/8/8/8/8/R3K2R w KQkq - 0 1",
    "4k3/pppppppp/8/8/8/8/8/2B1KB2 w KQkq - 0 1", "4k3/pppppppp/8/8/8/8/8/1N2K1N1 w KQkq - 0 1",
    "8/8/2k1p3/3p4/3P4/2K1P3/2P5/8 w KQkq - 0 1", "3k4/p1p1p1p1/8/8/8/8/1P1P1P1P/3K4 w KQkq - 0 1",
};
constexpr int ChessChessStrength = 1;
/// A number below zero makes a match a demonstration.
constexpr int TutorialLevelNumber = -1;

} // namespace

void UiBaseRules::Back()
{
    Resolve<RulesManager>().ChangeCurrentPosition.Unsubscribe(this);
    NavigationService->Navigate(RiddlesNavigationArgs());
}

void UiBaseRules::InitUIHandlers()
{
    UIBase::InitUIHandlers();
    AddCommand(UiElementButton::BtnPrevious, {this, &UiBaseRules::BtnPrevious});
    AddCommand(UiElementButton::BtnNext, {this, &UiBaseRules::BtnNext});
    Resolve<RulesManager>().ChangeCurrentPosition.Subscribe(this, &UiBaseRules::ChangeRules);
    // The event tells only of later changes, so the first page is drawn by hand. Asking for it
    // also moves the manager's position from 0 to 1.
    ChangeRules();
}

void UiBaseRules::BtnNext()
{
    Resolve<RulesManager>().GetNextRules();
}

void UiBaseRules::BtnPrevious()
{
    Resolve<RulesManager>().GetPreviousRules();
}

void UiBaseRules::ChangeRules()
{
    _currentRules = &Resolve<RulesManager>().GetCurrentRulesData();
    Redraw();
}

void UiBaseRules::Redraw()
{
    if (!_currentRules)
        return;
    _PieceTexture->SetSource(ThemesManager->GetPiece(_currentRules->TypePiece).Texture);
    _PieceDiscription->SetText(_currentRules->ChessDescription);
    _PieceTitle->SetText(_currentRules->ChessTitle);
    StartDemonstration(*_currentRules);
    _scrollView->SetPosition(0);
}

void UiBaseRules::StartDemonstration(const RulesData& page)
{
    // The running match is told to quit while its board still exists; on the first page there is
    // none yet.
    if (_gameManager)
        _gameManager->OnMatchQuit();
    Destroy(_board);

    // Page types count from 1 and the table from 0: the rook's page, type 2, reads entry 1, the
    // position with white rooks in both corners.
    const LevelData level{.LevelNumber = TutorialLevelNumber,
                          .ChessChessStrength = ChessChessStrength,
                          .FEN = FENs.at(static_cast<int>(page.Type) - RulesManager::FirstPage)};
    _board = Templates::Instance().Instantiate("Prefabs/Board3D", _boardParent);
    // A new match is made for each page, after its board has been placed.
    _gameManager = GameManager::Create(SceneObject());
    _gameManager->Initialization(GameConfig(level, false));
}

#include "moc_UiBaseRules.cpp"
