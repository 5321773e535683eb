#pragma once

#include "platform/engine/Event.h"

/// The chosen themes, which the user file keeps. Choosing a locked theme chooses theme 0.
class IThemeChoice
{
public:
    virtual ~IThemeChoice() = default;

    virtual int ThemesBoardId() const = 0;
    virtual int ThemesPieceId() const = 0;
    virtual void SetThemesBoardId(int id) = 0;
    virtual void SetThemesPieceId(int id) = 0;

    Event<> OnChangeThemesBoard;
    Event<> OnChangeThemesPieces;
};
