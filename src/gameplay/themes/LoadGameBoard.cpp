/*
 * Sets the chosen board's sprite and frame colour on waking, then again whenever
 * OnChangeThemesBoard is raised; an id outside the catalogue leaves the former frame colour in
 * place.
 */
#include "gameplay/themes/LoadGameBoard.h"

#include "gameplay/themes/ThemesManager.h"

void LoadGameBoard::Awake()
{
    Refresh();
    ThemesManager->OnChangeThemesBoard.Subscribe(this, &LoadGameBoard::Refresh);
}

void LoadGameBoard::Refresh()
{
    if (_spriteRenderer)
        _spriteRenderer->SetSource(ThemesManager->GetBoardSprite());
    if (const auto* theme = ThemesManager->GetBoardTheme(ThemesManager->ThemesBoardId())) {
        _frameColor = theme->FrameColor;
        Q_EMIT frameColorChanged();
    }
}

#include "moc_LoadGameBoard.cpp"
