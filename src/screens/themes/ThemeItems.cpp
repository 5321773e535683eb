/*
 * Fills the items of both theme lists from ThemesManager, with the click callback passed on to the
 * item.
 */
#include "screens/themes/ThemeItems.h"

#include "gameplay/themes/ThemeItem.h"
#include "gameplay/themes/ThemesManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

QString Translated(const QString& name)
{
    // The name is part of the localization key: "wood" is looked up as "theme_wood". An empty name
    // skips the lookup.
    return name.isEmpty() ? name : LocalizationManager::Instance().GetString("theme_" + name);
}

} // namespace

void FillThemeItem(ThemeItem& item, int id, Callback<int> onClick)
{
    const ThemesManager& themes = ThemesManager::Instance();
    QString name;
    // This call also writes `name`, so it stays a statement of its own: within the argument list
    // of Init, Translated(name) might be evaluated first.
    const QUrl texture = themes.GetBoardTexture(id, true, &name);
    item.Init(texture, Translated(name), id, themes.GetBoardPremium(id), std::move(onClick));
    item.SetSelect(themes.ThemesBoardId());
}

void FillThemeItem(ThemeItemPieces& item, int id, Callback<int> onClick)
{
    const ThemesManager& themes = ThemesManager::Instance();
    QString name;
    const auto pieces = themes.GetPiecesTexture(id, &name);
    item.Init(pieces, themes.GetBoardTexture(true), Translated(name), id, themes.GetPiecePremium(id),
              themes.GetPieceBlur(id), std::move(onClick));
    // SetSelect is given the id of the chosen theme, not a flag, so every item gets the same
    // value.
    item.SetSelect(themes.ThemesPieceId());
}
