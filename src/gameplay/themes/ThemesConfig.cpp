#include "gameplay/themes/ThemesConfig.h"

#include "framework/constants/Helpers.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr bool Free = false;
constexpr bool Premium = true;

/// A theme's id is its place in its table, and its files are named after it in lower case.
struct Row
{
    const char* Name;
    bool IsPremium;
    QRgb FrameColor = 0;
};

constexpr std::array BoardRows{
    Row{"Walnut", Free, 0x5a3a22},  Row{"Meadow", Free, 0x33502f},      Row{"Ocean", Free, 0x2b4863},
    Row{"Slate", Free, 0x323b49},   Row{"Marble", Premium, 0x2c4744},   Row{"Cherry", Premium, 0x54261b},
    Row{"Sand", Premium, 0x7a5a2e}, Row{"Amethyst", Premium, 0x43325f},
};

constexpr std::array PieceRows{Row{"Classic", Free}, Row{"Modern", Free}, Row{"Royal", Premium}, Row{"Token", Premium}};

/// In the order in which lists show them.
constexpr std::array PieceTypes{
    GameTypeEnum::WhiteKing,   GameTypeEnum::WhiteQueen,  GameTypeEnum::WhiteRook,   GameTypeEnum::WhiteBishop,
    GameTypeEnum::WhiteKnight, GameTypeEnum::WhitePawn,   GameTypeEnum::BlackKing,   GameTypeEnum::BlackQueen,
    GameTypeEnum::BlackRook,   GameTypeEnum::BlackBishop, GameTypeEnum::BlackKnight, GameTypeEnum::BlackPawn,
};

ThemesConfig::BoardTheme MakeBoardTheme(int id, const Row& row)
{
    const QString file = "boards/" + QString(row.Name).toLower();
    const QUrl picture = AssetUrl(file + ".svg");
    return {id, row.Name, picture, picture, AssetUrl(file + "-blur.svg"), picture, row.FrameColor, row.IsPremium};
}

ThemesConfig::PiecesTheme MakePiecesTheme(int id, const Row& row)
{
    ThemesConfig::PiecesTheme theme{.Id = id, .Name = row.Name, .isPremium = row.IsPremium};
    for (const GameTypeEnum type : PieceTypes) {
        const QUrl picture = AssetUrl(QString("pieces/%1/%2.svg").arg(theme.Folder(), Helpers::GetSpriteName(type)));
        theme.Pieces.push_back({type, picture, picture});
    }
    return theme;
}

template <class Theme>
const Theme* FindTheme(const std::vector<Theme>& themes, int id)
{
    const auto found = std::ranges::find(themes, id, &Theme::Id);
    return found == themes.end() ? nullptr : &*found;
}

} // namespace

ThemesConfig ThemesConfig::Shipped()
{
    ThemesConfig config;
    for (const Row& row : BoardRows)
        config.Boards.push_back(MakeBoardTheme(config.GetBoardsCount(), row));
    for (const Row& row : PieceRows)
        config.Pieses.push_back(MakePiecesTheme(config.GetPiecesCount(), row));
    return config;
}

const ThemesConfig::BoardTheme* ThemesConfig::GetBoardTheme(int id) const
{
    return FindTheme(Boards, id);
}

const ThemesConfig::PiecesTheme* ThemesConfig::GetPieceTheme(int id) const
{
    return FindTheme(Pieses, id);
}
