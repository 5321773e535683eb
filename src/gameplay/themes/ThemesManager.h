#pragma once

#include "data/user/IThemeChoice.h"
#include "gameplay/themes/ThemesConfig.h"
#include "platform/engine/Container.h"

#include <span>

/// The chosen board and piece themes, and what the catalogue says about any theme.
///
/// An id that is not in the catalogue has no pictures and an empty name. Where there is a `name`, it receives the
/// theme's name.
class ThemesManager : public QObject, public IThemeChoice, public IInitializable, public SingleInstance<ThemesManager>
{
public:
    void Initialize() override;

    int ThemesBoardId() const override { return _themesBoardId; }
    int ThemesPieceId() const override { return _themesPieceId; }
    /// These choose quietly, without the event.
    void ThemesBoardId(int id);
    void ThemesPieceId(int id);
    /// These raise their event every time, even when nothing changed.
    void SetThemesBoardId(int id) override;
    void SetThemesPieceId(int id) override;

    /// Whether the theme is still locked.
    bool GetBoardPremium(int id) const;
    bool GetPiecePremium(int id) const;
    bool GetPieceBlur(int id) const;

    int GetCountBoardThemes() const { return _themesConfig.GetBoardsCount(); }
    int GetCountPieceThemes() const { return _themesConfig.GetPiecesCount(); }
    const ThemesConfig::BoardTheme* GetBoardTheme(int id) const { return _themesConfig.GetBoardTheme(id); }
    /// The chosen one.
    const ThemesConfig::PiecesTheme* GetPiecesTheme() const { return _themesConfig.GetPieceTheme(_themesPieceId); }

    /// The picture for lists and previews, which is blurred while the theme is locked.
    QUrl GetBoardTexture(int id, bool isActive, QString* name = nullptr) const;
    QUrl GetBoardTexture(bool isActive, QString* name = nullptr) const
    {
        return GetBoardTexture(_themesBoardId, isActive, name);
    }
    /// The picture of the chosen board in a match.
    QUrl GetBoardSprite(QString* name = nullptr) const;

    std::span<const ThemesConfig::Piece> GetPiecesTexture(int id, QString* name = nullptr) const;
    std::span<const ThemesConfig::Piece> GetPiecesTexture(QString* name = nullptr) const
    {
        return GetPiecesTexture(_themesPieceId, name);
    }
    /// One piece of the chosen theme; its pictures are empty when the theme has no such piece.
    ThemesConfig::Piece GetPiece(GameTypeEnum type) const;
    /// The same, or null.
    const ThemesConfig::Piece* FindPiece(GameTypeEnum type) const;

private:
    ThemesConfig _themesConfig;
    int _themesBoardId = 0;
    int _themesPieceId = 0;
};
