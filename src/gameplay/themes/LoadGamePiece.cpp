/*
 * Shows pieces of the chosen theme and follows changes of it. Start draws first and subscribes
 * afterwards, and both go through the virtual Refresh, so LoadGamePiece updates its texture as
 * well. LoadGamePieceSet tracks just the folder name of the set.
 */
#include "gameplay/themes/LoadGamePiece.h"

#include "gameplay/themes/ThemesManager.h"

void LoadGameUIPiece::SetType(int type)
{
    _type = type;
    // Before the start the themes may not be known yet.
    if (_isStarted)
        Refresh();
}

void LoadGameUIPiece::Start()
{
    _isStarted = true;
    Refresh();
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &LoadGameUIPiece::Refresh);
}

void LoadGameUIPiece::Refresh()
{
    // A set without this piece leaves the picture as it is.
    if (const auto* piece = ThemesManager->FindPiece(Type()); piece && _spriteRenderer)
        _spriteRenderer->SetSource(piece->Sprite);
}

void LoadGamePiece::Refresh()
{
    LoadGameUIPiece::Refresh();
    if (const auto* piece = ThemesManager->FindPiece(Type()); piece && _texture)
        _texture->SetSource(piece->Texture);
}

void LoadGamePieceSet::Awake()
{
    Refresh();
    ThemesManager->OnChangeThemesPieces.Subscribe(this, &LoadGamePieceSet::Refresh);
}

void LoadGamePieceSet::Refresh()
{
    const auto* theme = ThemesManager->GetPiecesTheme();
    const QString name = theme ? theme->Folder() : QString();
    // SetThemesPieceId raises its event even for the same theme, so the comparison with the old
    // name keeps nameChanged from firing for nothing.
    if (std::exchange(_name, name) != name)
        Q_EMIT nameChanged();
}

#include "moc_LoadGamePiece.cpp"
