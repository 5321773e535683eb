/*
 * Shows the moves and position of the running match beside two grids of themes. Selecting a theme
 * sets it in ThemesManager, whose change events come back here to mark the items, so the marks
 * follow the manager and not the click. A premium theme leads to an offer instead, for which this
 * popup closes and, after payment, is created anew. The moves are read once, while the popup is
 * being filled.
 */
#include "screens/game/PopupInfoMath.h"

#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/Helpers.h"
#include "framework/constants/Strings.h"
#include "framework/device/SystemToolsWrapper.h"
#include "framework/popups/UIManager.h"
#include "gameplay/match/MatchManager.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"
#include "platform/ports/IDevice.h"
#include "screens/game/UIMoveItem.h"
#include "screens/shop/PopupShop.h"
#include "screens/themes/PopupThemesLock.h"
#include "screens/themes/ThemeItems.h"
#include "services/localization/LocalizationManager.h"
#include "services/sharing/ShareManager.h"

namespace {

constexpr int ShownFenLength = 32;
/// White's and Black's.
constexpr int Columns = 2;

/// Empty when no match is running.
LevelProgress RunningProgress()
{
    // Both the manager and its progress may be missing. The result is a copy, so callers can keep
    // it without depending on the match.
    const MatchManager* record = MatchManager::Instance();
    return record && record->LevelProgress() ? *record->LevelProgress() : LevelProgress();
}

} // namespace

void PopupInfoMath::InitUIHandlers()
{
    PopupBase::InitUIHandlers();
    AddCommand(btnShare, {this, &PopupInfoMath::ShareClickCommand});
    AddCommand(btnCopy, {this, &PopupInfoMath::CopyClickCommand});
    // These subscriptions have to stand before the themes are selected in FillUIElementsInfo,
    // since the first filling and marking comes through them.
    ThemesManager->OnChangeThemesBoard.Subscribe(this, &PopupInfoMath::ThemesManagerOnOnChangeThemesBoard);
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &PopupInfoMath::MarkPieceItems);
}

void PopupInfoMath::ThemesManagerOnOnChangeThemesBoard()
{
    MarkBoardItems();
    // The piece items show their pieces on the chosen board.
    FillPieceItems();
}

// The items are created before any theme is selected, because the event handlers walk the two
// lists. The history does not depend on the themes and comes last.
void PopupInfoMath::FillUIElementsInfo()
{
    GenerateThemePieceItems();
    GenerateThemeItems();
    // Choosing the themes again fills and marks the items.
    SelectBoardTheme(ThemesManager->ThemesBoardId());
    SelectPieceTheme(ThemesManager->ThemesPieceId());
    CreateHistoryMoves();
}

void PopupInfoMath::GenerateThemePieceItems()
{
    // They are filled when the board theme is chosen again, as they show their pieces on it.
    for (int id = 0; id < ThemesManager->GetCountPieceThemes(); ++id)
        themeItemsPiece.push_back(Templates::Instance().Instantiate<ThemeItemPieces>(*piece, gridPiece));
}

void PopupInfoMath::GenerateThemeItems()
{
    for (int id = 0; id < ThemesManager->GetCountBoardThemes(); ++id) {
        themeItemsBoard.push_back(Templates::Instance().Instantiate<ThemeItem>(*item, gridBoard));
        // Board items are filled once, here. Their position in the list is the theme's id, because
        // both start at 0 and grow together.
        FillThemeItem(*themeItemsBoard.back(), id, {this, &PopupInfoMath::SelectBoardTheme});
    }
}

// Runs at each change of the board theme, over items that already exist, so it must not add to the
// list.
void PopupInfoMath::FillPieceItems()
{
    for (int id = 0; id < std::ssize(themeItemsPiece); ++id)
        FillThemeItem(*themeItemsPiece[id], id, {this, &PopupInfoMath::SelectPieceTheme});
}

void PopupInfoMath::MarkBoardItems()
{
    for (ThemeItem* each : themeItemsBoard)
        each->SetSelect(ThemesManager->ThemesBoardId());
}

void PopupInfoMath::MarkPieceItems()
{
    for (ThemeItemPieces* each : themeItemsPiece)
        each->SetSelect(ThemesManager->ThemesPieceId());
}

// A premium theme is not applied but offered. Any other goes to the manager, and the items are
// marked by its event, not here.
void PopupInfoMath::SelectBoardTheme(int id)
{
    if (ThemesManager->GetBoardPremium(id))
        OfferTheme(id, false);
    else
        ThemesManager->SetThemesBoardId(id);
}

void PopupInfoMath::SelectPieceTheme(int id)
{
    if (ThemesManager->GetPiecePremium(id))
        OfferTheme(id, true);
    else
        ThemesManager->SetThemesPieceId(id);
}

// Replaces this popup with the offer for one theme. The callback captures just the id and the
// kind, by value, and nothing of this popup, which may be gone when the answer comes.
void PopupInfoMath::OfferTheme(int id, bool isPiece)
{
    // This popup closes for the sale, so the answer belongs to the popup manager.
    const auto onResult = [id, isPiece](bool isPaid) {
        if (!isPaid) {
            PopupShop::ShowNoCoinsDialog();
            return;
        }
        ::UIManager::Instance().CreateNewUIElement(UiElementType::InfoMath);
        // Board and piece themes are numbered separately, each from 0, so the kind decides which
        // of them the id unlocks.
        if (isPiece)
            UserStorage::Instance().SetUnlockPieceThemes(id);
        else
            UserStorage::Instance().SetUnlockBoardThemes(id);
    };
    CloseWithDarkAlpha();
    auto* offer = UIManager->CreateNewUIElement<PopupThemesLock>(UiElementType::PopupThemesLock, false);
    offer->Init(ThemesManager->GetBoardTexture(id, true), {UIManager, onResult}, isPiece);
    if (isPiece)
        offer->ShowPieces(id);
}

void PopupInfoMath::CreateHistoryMoves()
{
    const LevelProgress progress = RunningProgress();
    // The label shows the first 32 characters; CopyClickCommand takes the whole text.
    lblFen->SetText(progress.LastFEN.left(ShownFenLength) + "...");
    // White's moves stand in the first column and Black's in the second. A castling is two records of one side, and
    // Black may have begun, so the other side's cell stays empty where a side follows itself.
    Templates& templates = Templates::Instance();
    // Counts gaps as well as moves, so its remainder by 2 is the column that the next cell falls
    // into.
    int cells = 0;
    for (const auto& [number, move] : progress._allMove) {
        const int column = Helpers::GetSpriteColor(move.Piece()) == GameTypeColor::Black ? 1 : 0;
        // When White castles first, the king's record takes cell 0. The second record would fall
        // into column 1, so a gap for Black fills cell 1 and the record takes cell 2. If Black
        // begins, cell 0 becomes a gap for White.
        if (cells % Columns != column) {
            templates.Instantiate<UIMoveItem>(Strings::PathStatMove, grid, {{"objectName", "MoveGap"}})
                ->InitGap(column == 0 ? GameTypeColor::Black : GameTypeColor::White);
            ++cells;
        }
        templates.Instantiate<UIMoveItem>(Strings::PathStatMove, grid)->Init(number, move);
        ++cells;
    }
    noInfos->setVisible(progress._allMove.empty());
}

void PopupInfoMath::CopyClickCommand()
{
    // The toast confirms a copy that succeeded; a failure is just logged.
    if (!Resolve<IDevice>().CopyToClipboard(RunningProgress().LastFEN)) {
        DebugLogger::LogError("The position could not be put on the clipboard");
        return;
    }
    SystemToolsWrapper::Toast(LocalizationManager->GetString("toast_copy"), false);
}

void PopupInfoMath::ShareClickCommand()
{
    // Closing comes first, so the popup is already on its way out when the picture of the board is
    // asked for.
    Close();
    ShareManager::Instance()->ShareImageBoard();
}

#include "moc_PopupInfoMath.cpp"
