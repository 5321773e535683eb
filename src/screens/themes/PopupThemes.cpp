/*
 * Shows the board or piece themes as a list and sells the locked ones. Build makes one item for
 * each theme id, and each list's FillItem binds a click to its own select method, which either
 * makes the theme the current one or opens the unlock popup through OfferTheme. ThemesManager
 * holds the current theme and announces changes, upon which the open list fills its items again.
 * The subscription made on opening is taken back in Close.
 */
#include "screens/themes/PopupThemes.h"

#include "framework/popups/UIManager.h"
#include "gameplay/themes/ThemeItem.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"
#include "screens/shop/PopupShop.h"
#include "screens/themes/PopupThemesLock.h"
#include "screens/themes/ThemeItems.h"
#include "services/analytics/AnalyticsManager.h"

void PopupThemeList::Build(int count, int chosenId)
{
    // An item's index in themeItems is its theme id, which Refresh relies on, so this must start
    // from an empty list.
    for (int id = 0; id < count; ++id)
        themeItems.push_back(Templates::Instance().Instantiate(*_item, _table));
    Refresh();
    // The list goes to one end or the other, whichever is nearer the chosen theme: of 5 themes, id
    // 2 gives 4 < 5 and position 0, id 3 gives 6 and position 1.
    _scrollView->SetPosition(2 * chosenId < count ? 0 : 1);
}

void PopupThemeList::Refresh()
{
    for (int id = 0; id < std::ssize(themeItems); ++id)
        FillItem(themeItems[id], id);
}

PopupThemesLock& PopupThemeList::OfferTheme(const QUrl& texture, bool isPiece, const std::function<void()>& unlock)
{
    // The callback outlives this call, so it keeps its own copy of `unlock`.
    const auto onResult = [this, unlock](bool isPaid) {
        AnalyticsManager::Instance().UseThemesPremiumSetting(isPaid);
        if (isPaid)
            unlock();
        else
            PopupShop::ShowNoCoinsDialog({this, &PopupThemeList::GoToShop});
    };
    auto* popup = UIManager->CreateNewUIElement<PopupThemesLock>(UiElementType::PopupThemesLock);
    popup->Init(texture, {this, onResult}, isPiece);
    return *popup;
}

void PopupThemeList::GoToShop()
{
    // The settings popups are removed and this list is closed before the shop opens. Close is
    // virtual, so the override of the actual list runs and unsubscribes it.
    for (const Ref<PopupBase>& popup : ComponentsUnder<PopupBase>(UIManager->GetRootParent())) {
        if (popup && (popup->Type == UiElementType::PopupSettings || popup->Type == UiElementType::Settings)) {
            UIManager->RemoveElement(popup);
            Close();
        }
    }
    PopupShop::Open(UserStorage::UserBoostType::Coins);
}

void PopupThemes::FillUIElementsInfo()
{
    Build(ThemesManager->GetCountBoardThemes(), ThemesManager->ThemesBoardId());
    SelectBoardTheme(ThemesManager->ThemesBoardId());
    // Subscribing comes after the selection above, so a change announced during that call does not
    // refresh the items that Build has just filled.
    ThemesManager->OnChangeThemesBoard.Subscribe(this, &PopupThemes::ThemesManagerOnOnChangeThemesBoard);
}

void PopupThemes::Close()
{
    ThemesManager->OnChangeThemesBoard.Unsubscribe(this);
    PopupThemeList::Close();
}

void PopupThemes::ThemesManagerOnOnChangeThemesBoard()
{
    Refresh();
}

void PopupThemes::FillItem(QObject* item, int id)
{
    FillThemeItem(*GetComponent<ThemeItem>(item), id, {this, &PopupThemes::SelectBoardTheme});
}

void PopupThemes::SelectBoardTheme(int id)
{
    // A premium theme is only offered here; the current theme stays as it is until
    // SetThemesBoardId is called.
    if (ThemesManager->GetBoardPremium(id))
        OfferTheme(ThemesManager->GetBoardTexture(id, true), false,
                   [id] { UserStorage::Instance().SetUnlockBoardThemes(id); });
    else
        ThemesManager->SetThemesBoardId(id);
}

void PopupThemesPiece::FillUIElementsInfo()
{
    Build(ThemesManager->GetCountPieceThemes(), ThemesManager->ThemesPieceId());
    SelectPieceTheme(ThemesManager->ThemesPieceId());
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &PopupThemesPiece::ThemesManagerOnOnChangeThemesPieces);
}

void PopupThemesPiece::Close()
{
    ThemesManager->OnChangeThemesPieces.Unsubscribe(this);
    PopupThemeList::Close();
}

void PopupThemesPiece::ThemesManagerOnOnChangeThemesPieces()
{
    Refresh();
}

void PopupThemesPiece::FillItem(QObject* item, int id)
{
    FillThemeItem(*GetComponent<ThemeItemPieces>(item), id, {this, &PopupThemesPiece::SelectPieceTheme});
}

void PopupThemesPiece::SelectPieceTheme(int id)
{
    // There is no single texture for a set of pieces, so OfferTheme gets an empty one and the
    // popup it returns is then given the pieces.
    if (ThemesManager->GetPiecePremium(id))
        OfferTheme({}, true, [id] { UserStorage::Instance().SetUnlockPieceThemes(id); }).ShowPieces(id);
    else
        ThemesManager->SetThemesPieceId(id);
}

#include "moc_PopupThemes.cpp"
