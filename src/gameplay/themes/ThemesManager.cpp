/*
 * Keeps the chosen board and piece ids and answers questions about the catalogue. A choice passes
 * the lock check, which joins the theme's premium flag with UserStorage, and the Set variants then
 * raise an event on which the pictures refresh. Initialize loads the catalogue; before that no id
 * is known, so lookups give null and nothing counts as locked.
 */
#include "gameplay/themes/ThemesManager.h"

#include "data/user/UserStorage.h"

namespace {

constexpr int DefaultTheme = 0;

template <class Theme>
void TellName(const Theme* theme, QString* name)
{
    if (name)
        *name = theme ? theme->Name : QString();
}

} // namespace

void ThemesManager::Initialize()
{
    _themesConfig = ThemesConfig::Shipped();
}

void ThemesManager::ThemesBoardId(int id)
{
    // A locked theme falls back to 0. An unknown id does not count as locked, so it is stored as
    // it is and has no pictures.
    _themesBoardId = GetBoardPremium(id) ? DefaultTheme : id;
}

void ThemesManager::ThemesPieceId(int id)
{
    _themesPieceId = GetPiecePremium(id) ? DefaultTheme : id;
}

void ThemesManager::SetThemesBoardId(int id)
{
    ThemesBoardId(id);
    // Comes after the id is stored, because listeners such as LoadGameBoard read the chosen theme
    // when they are called.
    OnChangeThemesBoard.Raise();
}

void ThemesManager::SetThemesPieceId(int id)
{
    ThemesPieceId(id);
    OnChangeThemesPieces.Raise();
}

bool ThemesManager::GetBoardPremium(int id) const
{
    const auto* theme = GetBoardTheme(id);
    return theme && theme->isPremium && !UserStorage::Instance().IsUnlockBoardThemes(id);
}

bool ThemesManager::GetPiecePremium(int id) const
{
    const auto* theme = _themesConfig.GetPieceTheme(id);
    return theme && theme->isPremium && !UserStorage::Instance().IsUnlockPieceThemes(id);
}

bool ThemesManager::GetPieceBlur(int id) const
{
    const auto* theme = _themesConfig.GetPieceTheme(id);
    return theme && theme->isBlur;
}

QUrl ThemesManager::GetBoardTexture(int id, bool isActive, QString* name) const
{
    const auto* theme = GetBoardTheme(id);
    TellName(theme, name);
    if (!theme)
        return {};
    // The lock is checked first, so a locked theme is blurred even when isActive is true.
    if (GetBoardPremium(id))
        return theme->TextureBlur;
    return isActive ? theme->Texture : theme->TextureDefault;
}

QUrl ThemesManager::GetBoardSprite(QString* name) const
{
    const auto* theme = GetBoardTheme(_themesBoardId);
    TellName(theme, name);
    return theme ? theme->Sprite : QUrl();
}

std::span<const ThemesConfig::Piece> ThemesManager::GetPiecesTexture(int id, QString* name) const
{
    const auto* theme = _themesConfig.GetPieceTheme(id);
    TellName(theme, name);
    if (!theme)
        return {};
    return theme->Pieces;
}

ThemesConfig::Piece ThemesManager::GetPiece(GameTypeEnum type) const
{
    const ThemesConfig::Piece* piece = FindPiece(type);
    return piece ? *piece : ThemesConfig::Piece{};
}

const ThemesConfig::Piece* ThemesManager::FindPiece(GameTypeEnum type) const
{
    const auto pieces = GetPiecesTexture();
    const auto found = std::ranges::find(pieces, type, &ThemesConfig::Piece::Type);
    return found == pieces.end() ? nullptr : &*found;
}
