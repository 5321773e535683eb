/*
 * Fills the entries of the theme lists and reports clicks on them by id. Awake connects the
 * button, Init stores the callback and passes the data to Show, and OnClick hands the callback the
 * id that Show kept last.
 */
#include "gameplay/themes/ThemeItem.h"

#include "framework/base/IPopupSounds.h"

void ThemeItemBase::OnClick()
{
    PlayPopupSound(ListUIEffectType::ButtonClick2);
    _onClick(_id);
}

void ThemeItemBase::Awake()
{
    if (_button)
        _button->Clicked.Subscribe(this, &ThemeItemBase::OnClick);
}

void ThemeItemBase::Show(const QUrl& board, const QString& name, int id, bool isPremium)
{
    _id = id;
    _isPremium = isPremium;
    _texBoard->SetSource(board);
    _nameThemes->SetText(name);
    _objLock->setVisible(isPremium);
}

void ThemeItem::Init(const QUrl& texture, const QString& name, int id, bool isPremium, Callback<int> onClick)
{
    _onClick = std::move(onClick);
    Show(texture, name, id, isPremium);
}

void ThemeItemPieces::Init(std::span<const ThemesConfig::Piece> pieces, const QUrl& boardTexture, const QString& name,
                           int id, bool isPremium, bool isBlur, Callback<int> onClick)
{
    if (!_onClick)
        _onClick = std::move(onClick);
    Show(boardTexture, name, id, isPremium);
    // The shorter side sets the limit: twelve pieces and six slots fill six, and slots beyond the
    // pieces keep their former picture.
    for (qsizetype slot = 0; slot < std::min<qsizetype>(std::ssize(pieces), _textures.size()); ++slot)
        _textures[slot]->SetSource(pieces[slot].Texture);
    _blur->setVisible(isBlur);
}

#include "moc_ThemeItem.cpp"
