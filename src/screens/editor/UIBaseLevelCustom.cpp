/*
 * Runs the position editor, which is in one of two states: composing a new position, or showing a
 * saved level. SetCurrentLevel switches between them, tells LevelsStorage the index and swaps the
 * panels. While composing, the board itself holds the position, and Fen reads it afresh whenever
 * it is shared or played. The palette has five pieces that can change colour and two kings, which
 * are kept apart because they have to be restored and hidden separately. A saved level starts its
 * match directly, while a new position is tested and then goes through the settings popup.
 */
#include "screens/editor/UIBaseLevelCustom.h"

#include "chess/rules/Fen.h"
#include "data/progress/LevelsStorage.h"
#include "framework/constants/Helpers.h"
#include "framework/navigation/NavigationService.h"
#include "framework/popups/PopupDialog.h"
#include "framework/popups/UIManager.h"
#include "framework/widgets/UITweenExtensions.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"
#include "screens/editor/PopupCustomSettings.h"
#include "services/localization/LevelHelper.h"
#include "services/localization/LocalizationManager.h"
#include "services/sharing/ShareManager.h"

namespace {

constexpr std::array RecolourableKinds{GameRulesType::Pawn, GameRulesType::Knight, GameRulesType::Bishop,
                                       GameRulesType::Rook, GameRulesType::Queen};
// The kings stand after the recolourable kinds, at places 5 and 6. The order of those kinds and
// these places must match the order of the children of tablePieces.
constexpr int WhiteKingPlace = RecolourableKinds.size();
constexpr int BlackKingPlace = WhiteKingPlace + 1;

constexpr double ExplanationSeconds = 1.5;
constexpr double ExplanationFadeSeconds = 1;
constexpr int EngineStrength = 3;

} // namespace

void UIBaseLevelCustom::InitUIHandlers()
{
    UIBase::InitUIHandlers();
    // A change of piece theme also puts the board back to the start position, so a position being
    // composed is lost.
    ThemesManager->OnChangeThemesPieces.Subscribe(this, [this] {
        PlayPopupSound(ListUIEffectType::ButtonClick3);
        OnBtnDefaultPieces();
    });
}

void UIBaseLevelCustom::FillUIElementsInfo()
{
    AddClickCommand(BtnWhitePieces, {this, &UIBaseLevelCustom::OnBtnWhitePieces});
    AddClickCommand(BtnBlackPieces, {this, &UIBaseLevelCustom::OnBtnBlackPieces});
    AddClickCommand(BtnSelectWhiteColor, {this, &UIBaseLevelCustom::OnBtnSelectWhiteColor});
    AddClickCommand(BtnSelectBlackColor, {this, &UIBaseLevelCustom::OnBtnSelectBlackColor});
    AddClickCommand(BtnClearPieces, {this, &UIBaseLevelCustom::OnBtnClearPieces});
    AddClickCommand(BtnDefaultPieces, {this, &UIBaseLevelCustom::OnBtnDefaultPieces});
    AddClickCommand(BtnShareCustomGame, {this, &UIBaseLevelCustom::OnBtnShareCustomGame});
    AddClickCommand(BtnPlayCustomGame, {this, &UIBaseLevelCustom::OnBtnPlayCustomGame});
    AddClickCommand(BtnDelete, {this, &UIBaseLevelCustom::OnBtnDelete});
    UIBase::FillUIElementsInfo();

    // The place counts along with the kinds, so the pawn goes to child 0 and the queen to child 4.
    for (int place = 0; const GameRulesType kind : RecolourableKinds)
        items.emplace_back(AddPaletteItem(place++, kind, GameTypeColor::White));
    // The kings must exist before UIUpdateView, which hides them.
    RestoreKings();
    UIUpdateView();
}

// Brings the screen to its first state: no saved level selected, the start position on the board
// and the palette's kings hidden. The explanation stays for 1.5 seconds and then fades over one
// second.
void UIBaseLevelCustom::UIUpdateView()
{
    UITweenExtensions::Fade(_imageInfo, 0, ExplanationFadeSeconds).From(1.0).Delay(ExplanationSeconds);
    SetCurrentLevel(NewPosition);
    board->DefaultBoard(false, true);
    ShowKings(false);
    // The board keeps the place that the template's anchors give it: a fixed nudge would pull it off that place.
}

QString UIBaseLevelCustom::Fen() const
{
    QString fen = FENHelper::GetFEN(board->GetAllBoardTransform());
    // In a FEN a space, not a slash, parts the board from the side to move, so the last slash of
    // the helper's text becomes that space. OnBtnPlayCustomGame needs both forms: the pattern test
    // takes the helper's text as it is, and the rules' test takes this one.
    return fen.replace(fen.lastIndexOf('/'), 1, ' ');
}

UIDragItem* UIBaseLevelCustom::AddPaletteItem(int place, GameRulesType kind, GameTypeColor color)
{
    auto* item = Templates::Instance().Instantiate<UIDragItem>(UIDragItem::Template, tablePieces->childItems()[place]);
    item->SetPaletteKind(kind, color);
    return item;
}

// Makes a king only where its reference is empty, so it can be called repeatedly without putting
// two kings in one place.
void UIBaseLevelCustom::RestoreKings()
{
    if (!currentWhiteKingPieces) {
        currentWhiteKingPieces = AddPaletteItem(WhiteKingPlace, GameRulesType::King, GameTypeColor::White);
        currentWhiteKingPieces->Item()->setObjectName("4_PieceKingWhite");
    }
    if (!currentBlackKingPieces) {
        currentBlackKingPieces = AddPaletteItem(BlackKingPlace, GameRulesType::King, GameTypeColor::Black);
        currentBlackKingPieces->Item()->setObjectName("5_PieceKingBlack");
    }
}

void UIBaseLevelCustom::ShowKings(bool shown)
{
    for (UIDragItem* king : {currentWhiteKingPieces.Get(), currentBlackKingPieces.Get()}) {
        // A reference may be empty here, so each king is checked before use.
        if (king)
            king->SetActive(shown);
    }
}

// Recolours the five ordinary pieces of the palette. Pieces on the board are not touched through
// this list unless they are still its items, and the kings are not in it.
void UIBaseLevelCustom::SetPaletteColor(GameTypeColor color)
{
    for (const Ref<UIDragItem>& item : items)
        item->SetPieceColor(color);
    // Each pair of colour buttons shares one place, which offers the colour that is not chosen.
    BtnWhitePieces->setVisible(color == GameTypeColor::Black);
    BtnBlackPieces->setVisible(color == GameTypeColor::White);
}

// Sets which side the player takes in a new level. It changes neither the board nor the text of
// Fen; NewLevel reads it when the game is set up. Choosing White leaves just the button for Black
// on show.
void UIBaseLevelCustom::SetSide(GameTypeColor color)
{
    _colorPiece = color;
    BtnSelectWhiteColor->setVisible(color == GameTypeColor::Black);
    BtnSelectBlackColor->setVisible(color == GameTypeColor::White);
}

Routine UIBaseLevelCustom::ClearPieces(bool toStartPosition)
{
    // A king that had left the palette goes with the rest of the board.
    board->ClearBoard();
    // The references are filled again before the wait, so ShowKings below has both kings to work
    // on.
    RestoreKings();
    // The rest runs a frame later, when the button's handler has already returned.
    co_await NextFrame();
    if (toStartPosition)
        board->DefaultBoard(false, true);
    // The start position brings its own kings, so the palette offers them just for an emptied
    // board.
    ShowKings(!toStartPosition);
}

void UIBaseLevelCustom::OnBtnClearPieces()
{
    StartRoutine(ClearPieces(false));
}

void UIBaseLevelCustom::OnBtnDefaultPieces()
{
    StartRoutine(ClearPieces(true));
}

void UIBaseLevelCustom::OnBtnShareCustomGame()
{
    ShareManager::Instance()->ShareText({}, LocalizationManager->GetString("Chess_Game"), Fen());
}

// Takes one of three ways: a saved level goes straight to the game scene, a playable new position
// opens the settings popup, and anything else gets an error dialog.
void UIBaseLevelCustom::OnBtnPlayCustomGame()
{
    // A saved level skips the tests below and takes its progress record along with its data.
    if (const LevelProgressPtr saved = SavedLevel(_currentLevel)) {
        NavigationService->Navigate(GameNavigationArgs(GameConfig(*saved->LevelData, true, saved)));
        return;
    }
    // The pattern alone lets through two white kings, a pawn on the last rank and a king that can be taken at once,
    // from which the match could only make illegal moves: the rules' test refuses them too.
    if (Helpers::CheckFENValid(FENHelper::GetFEN(board->GetAllBoardTransform())) &&
        Rules::IsPlayableFen(Fen().toStdString())) {
        // The scene is not changed here; the popup receives the configuration and the match does
        // not start in this method.
        UIManager->CreateNewUIElement<PopupCustomSettings>(UiElementType::PopupCustomSettings)
            ->Init(GameConfig(NewLevel(), false));
        return;
    }
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    dialog->Initilized(LocalizationManager->GetString("Invalid_position"), LocalizationManager->GetString("Error"),
                       {dialog, &PopupDialog::ClosePopup}, {});
}

// Describes the position as it stands at the moment of the call. Later changes on the board do not
// reach the returned level, so it has to be built when the player presses play.
LevelData UIBaseLevelCustom::NewLevel() const
{
    return {.LevelNumber = LevelsStorage::Instance().NextCustomLevelNumber(),
            .PieceColor = static_cast<int>(_colorPiece),
            .Title = "test2 test2",
            .ChessChessStrength = EngineStrength,
            .LevelType = LevelTargetEnum::Custom,
            .FEN = Fen(),
            .IsCustom = true};
}

void UIBaseLevelCustom::SetCurrentLevel(int index)
{
    _currentLevel = index;
    // The storage must hold the same index as this screen, since the page dots take the current
    // page from there.
    LevelsStorage::Instance().SetCustomLevelNumber(index);
    SetViewCustomPanel(index);
}

// With three saved levels, indices 0 to 2 can give a level, while -1 and 3 give null. An entry
// without level data gives null as well, so a caller that gets a result may read LevelData without
// testing it.
LevelProgressPtr UIBaseLevelCustom::SavedLevel(int index)
{
    const std::vector<LevelProgressPtr>& levels = LevelsStorage::Instance().LevelCustomProgress;
    const bool exists = index >= 0 && index < std::ssize(levels) && levels[index]->LevelData;
    return exists ? levels[index] : nullptr;
}

// The palette and the saved level's panel are never shown together. Without a saved level the
// labels keep their old texts, which does no harm as their panel is hidden.
void UIBaseLevelCustom::SetViewCustomPanel(int index)
{
    const LevelProgressPtr saved = SavedLevel(index);
    piecePanel->setVisible(!saved);
    infoLabel->setVisible(!saved);
    infoPanel->setVisible(saved != nullptr);
    BtnDelete->setVisible(saved != nullptr);
    if (!saved)
        return;
    const LevelData& level = *saved->LevelData;
    info_1->SetText(LocalizationManager->GetString("riddles_title_custom"));
    info_2->SetText(LevelHelper->GetShortTitleCustomGame(level));
    info_3->SetText(LevelHelper->SetPlayerTimeWinLose(level));
    info_4->SetText(LevelHelper->SetPlayerProgressTime(level, *saved));
}

void UIBaseLevelCustom::OnBtnDelete()
{
    auto* dialog = UIManager->CreateNewUIElement<PopupDialog>(UiElementType::Dialog);
    // The level is captured when the dialog opens, because SetCurrentLevel resets the index that
    // it was found by. The selection moves to the new position before the deletion, so the screen
    // does not point at a level that is being removed.
    const auto remove = [this, dialog, saved = SavedLevel(_currentLevel)] {
        dialog->ClosePopup();
        SetCurrentLevel(NewPosition);
        LevelsStorage::Instance().DeleteCustomLevelProgress(saved);
    };
    dialog->Initilized(LocalizationManager->Format("Remove_game", QString("[F3B2B2]"), QString("[-]")),
                       LocalizationManager->GetString("Warning"), {this, remove}, {dialog, &PopupDialog::ClosePopup});
    dialog->MarkDestructive(true, false);
}

#include "moc_UIBaseLevelCustom.cpp"
