#pragma once

#include "framework/constants/GameEnums.h"

#include <QColor>
#include <QUrl>

#include <vector>

/// The catalogue of board and piece themes. The user file keeps their ids, so an id never changes its meaning.
struct ThemesConfig
{
    struct BoardTheme
    {
        int Id = 0;
        QString Name;
        QUrl Texture;        ///< For a level that is under way.
        QUrl TextureDefault; ///< For one that is not.
        QUrl TextureBlur;    ///< While the theme is locked.
        QUrl Sprite;         ///< For the board of a match.
        QColor FrameColor;
        bool isPremium = false;
    };

    struct Piece
    {
        GameTypeEnum Type = GameTypeEnum::None;
        QUrl Texture;
        QUrl Sprite;
    };

    struct PiecesTheme
    {
        int Id = 0;
        QString Name;
        std::vector<Piece> Pieces;
        bool isPremium = false;
        /// Lists show it under a blur cover.
        bool isBlur = false;
        /// Of the pieces on the board of a match.
        float scale = 0.8F;

        /// The folder of its pictures, such as "classic", which names its solid set too.
        QString Folder() const { return Name.toLower(); }
    };

    /// The resource that holds the catalogue.
    static constexpr char ResourceName[] = "ThemesConfig";

    /// The themes that come with the game, as the resource lists them; none when it cannot be read.
    static ThemesConfig Shipped();

    int GetBoardsCount() const { return static_cast<int>(Boards.size()); }
    int GetPiecesCount() const { return static_cast<int>(Pieses.size()); }
    /// Null for an unknown id.
    const BoardTheme* GetBoardTheme(int id) const;
    const PiecesTheme* GetPieceTheme(int id) const;

    std::vector<BoardTheme> Boards;
    std::vector<PiecesTheme> Pieses;
};
