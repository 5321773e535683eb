/*
 * Builds the theme catalogue from a resource object and looks themes up by id. Shipped
 * instantiates the resource, Rows turns a list property into plain rows, and the two Make
 * functions derive the picture URLs from a theme's name. Ids come from the row order, and a lookup
 * returns a pointer into the vectors or null.
 */
#include "gameplay/themes/ThemesConfig.h"

#include "framework/constants/Helpers.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Sprite.h"

#include <QJSValue>

namespace {

/// In the order in which lists show them.
constexpr std::array PieceTypes{
    GameTypeEnum::WhiteKing,   GameTypeEnum::WhiteQueen,  GameTypeEnum::WhiteRook,   GameTypeEnum::WhiteBishop,
    GameTypeEnum::WhiteKnight, GameTypeEnum::WhitePawn,   GameTypeEnum::BlackKing,   GameTypeEnum::BlackQueen,
    GameTypeEnum::BlackRook,   GameTypeEnum::BlackBishop, GameTypeEnum::BlackKnight, GameTypeEnum::BlackPawn,
};

/// The rows of a list of the resource, each a map of its fields.
QVariantList Rows(const QObject& resource, const char* list)
{
    const QVariant rows = resource.property(list);
    // A list held in a QML var property arrives wrapped in a QJSValue, which has to be unwrapped
    // before it gives its rows.
    return rows.canConvert<QJSValue>() ? rows.value<QJSValue>().toVariant().toList() : rows.toList();
}

ThemesConfig::BoardTheme MakeBoardTheme(int id, const QVariantMap& row)
{
    const QString name = row.value("name").toString();
    const QString file = "boards/" + name.toLower();
    const QUrl picture = AssetUrl(file + ".svg");
    // The values go by position, so they must keep the order of BoardTheme's fields; swapped URLs
    // would still compile. The name "Wood" gives boards/wood.svg for three of them and
    // boards/wood-blur.svg for the locked look.
    return {id,
            name,
            picture,
            picture,
            AssetUrl(file + "-blur.svg"),
            picture,
            QColor(row.value("frame").toString()),
            row.value("premium").toBool()};
}

ThemesConfig::PiecesTheme MakePiecesTheme(int id, const QVariantMap& row)
{
    ThemesConfig::PiecesTheme theme{.Id = id, .Name = row.value("name").toString()};
    theme.isPremium = row.value("premium").toBool();
    theme.isBlur = row.value("blur").toBool();
    theme.scale = row.value("scale", theme.scale).toFloat();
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
    // Points into the vector, so it is valid only until that vector grows or is replaced.
    return found == themes.end() ? nullptr : &*found;
}

} // namespace

ThemesConfig ThemesConfig::Shipped()
{
    const std::unique_ptr<QObject> resource(Templates::Instance().Instantiate(ResourceName, nullptr));
    ThemesConfig config;
    if (!resource)
        return config;
    // The count before the push becomes the new id: 0, then 1, then 2. User files keep these ids,
    // so a new row belongs at the end of the list.
    for (const QVariant& row : Rows(*resource, "boards"))
        config.Boards.push_back(MakeBoardTheme(config.GetBoardsCount(), row.toMap()));
    for (const QVariant& row : Rows(*resource, "pieces"))
        config.Pieses.push_back(MakePiecesTheme(config.GetPiecesCount(), row.toMap()));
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
