#pragma once

#include "platform/engine/Callback.h"

class ThemeItem;
class ThemeItemPieces;

/// Fills a list's item with the theme of this id, under its translated name, and marks it if it is the chosen one.
void FillThemeItem(ThemeItem& item, int id, Callback<int> onClick);
void FillThemeItem(ThemeItemPieces& item, int id, Callback<int> onClick);
