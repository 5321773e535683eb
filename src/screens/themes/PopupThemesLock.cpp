/*
 * Offers a locked theme for coins: Init fills the popup, ShowPieces adds the pictures of a piece
 * theme, and a press of the button charges the player and reports the outcome through the stored
 * action. Init has to come before the button can be pressed, as it supplies that action.
 */
#include "screens/themes/PopupThemesLock.h"

#include "gameplay/themes/ThemesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfig.h"
#include "services/localization/LocalizationManager.h"

void PopupThemesLock::Init(const QUrl& texture, Callback<bool> action, bool isPiece)
{
    _action = std::move(action);
    pieceBlur->setVisible(isPiece);
    boardBlur->setVisible(!isPiece);
    if (!isPiece)
        _texture->SetSource(texture);

    btnBuy->SetText(LocalizationManager->Format("themes_unlock_for", Price()));
    _balance->SetText(QString::number(UserStorage::Instance().Coins()));
}

void PopupThemesLock::ShowPieces(int themeId)
{
    const auto pieces = ThemesManager->GetPiecesTexture(themeId);
    // The shorter of the two lists sets the limit: 6 textures for 8 sprites fill the first 6 and
    // leave 2 untouched.
    for (qsizetype slot = 0; slot < std::min<qsizetype>(std::ssize(pieces), _pieces.size()); ++slot)
        _pieces[slot]->SetSource(pieces[slot].Texture);
}

void PopupThemesLock::InitUIHandlers()
{
    PopupBase::InitUIHandlers();
    AddCommand(btnBuy, {this, &PopupThemesLock::OnBtnBuy});
}

int PopupThemesLock::Price() const
{
    // A negative configured price counts as 0. Otherwise OnBtnBuy, which negates the price, would
    // add coins: -50 would become +50.
    return std::max(RemoteConfig->GetValueInt("_price_theme_unlock"), 0);
}

void PopupThemesLock::OnBtnBuy()
{
    const bool isPaid = UserStorage::Instance().ModifyBoostType(UserStorage::UserBoostType::Coins, -Price());
    AnalyticsManager::Instance().UseThemesPremiumGame(isPaid, Price());
    // The action hears of failure as well as success, and runs before this popup closes.
    _action(isPaid);
    Close();
}

#include "moc_PopupThemesLock.cpp"
