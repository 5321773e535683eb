/*
 * Fills a flat board in one of two ways. Init reads a position into uIPieces, paints it as
 * pictures on one canvas and lays the match's marks with it. SetBoardFen empties the drop
 * containers and puts a draggable piece on each occupied square. Awake chooses which theme changes
 * to follow and, for an editing board, collects the squares that the SetBoardFen path works on.
 */
#include "gameplay/diagram/UIBoard.h"

#include "chess/rules/Fen.h"
#include "data/progress/LevelProgress.h"
#include "gameplay/diagram/UIDragItem.h"
#include "gameplay/themes/ThemesManager.h"
#include "platform/engine/Templates.h"

namespace {

constexpr auto MarkTemplate = "DiagramMark";
constexpr QColor MarkColor(255, 0, 0);

} // namespace

void UIBoard::Init(const QString& fen, bool isActiveGame, bool isNeedRevert, const HintPlanes& hintPlanes)
{
    _isActiveGame = isActiveGame;
    uIPieces = FENHelper::GetBoardState(fen, isNeedRevert);
    // The flag is stored before the signal goes out, so bindings read the new side, and an
    // unchanged side sends nothing.
    if (std::exchange(_isTurned, isNeedRevert) != isNeedRevert)
        Q_EMIT turnedChanged();
    SetBoardView();
    SetPiecesOnBoard();
    SetHintPlanes(hintPlanes);
}

void UIBoard::SetBoardFen(const QString& fen, bool /*isActive*/, bool isCanMove)
{
    FEN = fen;
    // The old pieces have to go first, since PlacePiece adds to a square without looking at what
    // is there.
    ClearBoard();
    SetBoardView();
    uIPieces = FENHelper::GetBoardState(fen, false);
    for (size_t index = 0; index < _pieceTransform.size(); ++index) {
        if (uIPieces.at(index).Type != GameTypeEnum::None)
            PlacePiece(uIPieces[index].Type, _pieceTransform[index], isCanMove);
    }
}

void UIBoard::SetBoardFen(const LevelData& levelData, bool /*isActive*/, bool isCanMove)
{
    SetBoardFen(levelData.FEN, false, isCanMove);
}

void UIBoard::SetBoardFen(const LevelProgress& levelProgress, bool /*isActive*/, bool isCanMove)
{
    SetBoardFen(levelProgress.LastFEN, false, isCanMove);
}

void UIBoard::DefaultBoard(bool /*isActive*/, bool isCanMove)
{
    SetBoardFen(QString::fromUtf8(Rules::StartFen), false, isCanMove);
}

void UIBoard::ClearBoard()
{
    for (QQuickItem* square : _pieceTransform) {
        // Pieces close their square when they are placed, and destroying them here does not open
        // it again. The cast holds because Awake collects nothing but drop containers.
        static_cast<DragDropContainer*>(square)->AcceptsDrops = true;
        for (const Ref<DragDropItem>& piece : ComponentsUnder<DragDropItem>(square))
            Destroy(piece);
    }
}

void UIBoard::SetBoardView()
{
    _board->SetSource(ThemesManager->GetBoardTexture(_isActiveGame));
    const ThemesConfig::BoardTheme* theme = ThemesManager->GetBoardTheme(ThemesManager->ThemesBoardId());
    // Without a theme the frame keeps its last colour.
    if (theme && std::exchange(_frameColor, theme->FrameColor) != theme->FrameColor)
        Q_EMIT frameColorChanged();
}

void UIBoard::SetPiecesOnBoard()
{
    PieceCanvas::Pictures sprites;
    for (size_t index = 0; index < sprites.size(); ++index) {
        if (uIPieces[index].Type == GameTypeEnum::None)
            continue;
        const QUrl sprite = ThemesManager->GetPiece(uIPieces[index].Type).Sprite;
        // With no picture from the theme, the square keeps the one it already shows rather than
        // going blank.
        sprites[index] = sprite.isEmpty() ? _pieceSprites->Sprites()[index] : sprite;
    }
    _pieceSprites->SetSprites(std::move(sprites));
}

void UIBoard::Awake()
{
    ThemesManager->OnChangeThemesBoard.Subscribe(this, &UIBoard::SetBoardView);
    // On an editing board each piece follows the piece themes by itself, so only a picture board
    // has to repaint them here.
    if (!isCustomBoard) {
        ThemesManager->OnChangeThemesPieces.Subscribe(this, &UIBoard::SetPiecesOnBoard);
        return;
    }
    // The order of the children becomes the index of the squares, so they must lie in the order of
    // the FEN, a8 first. Other kinds of item among them are passed over.
    std::ranges::copy_if(_squares->childItems(), std::back_inserter(_pieceTransform),
                         [](QQuickItem* item) { return qobject_cast<DragDropContainer*>(item); });
}

void UIBoard::SetHintPlanes(const HintPlanes& hintPlanes)
{
    for (QQuickItem* mark : _marks->childItems())
        Destroy(mark);
    for (const auto& [name, plane] : hintPlanes) {
        if (!plane || !plane->TypeView)
            continue;
        // A match names its planes after their places on the screen. The marks here are named from the other side, h1
        // at the top left, so each lands in the place that it had in the match, whichever way the board is turned.
        const QString square = FENHelper::ConvertToOpponentSquare(name.section('_', 1));
        // A name without an underscore yields no square and is skipped.
        if (square.isEmpty())
            continue;
        // A plane whose name ends in "_e2" becomes d7, which gives column 'h' - 'd' = 4 and row
        // '7' - '1' = 6, the place of e2 counted from a8 at the top left.
        const QVariantMap place{
            {"objectName", square}, {"column", 'h' - square[0].unicode()}, {"row", square[1].unicode() - '1'}};
        Templates::Instance().Instantiate<BasePlane>(MarkTemplate, _marks, place)->SetView(*plane->TypeView, MarkColor);
    }
}

void UIBoard::PlacePiece(GameTypeEnum type, QQuickItem* square, bool isCanMove)
{
    auto* piece = Templates::Instance().Instantiate<UIDragItem>(UIDragItem::Template, square, {{"enabled", isCanMove}});
    piece->SetGameTypeEnum(type);
    piece->SetCloneDrag(false);
    // The piece is made on its square, so that square is its home, and without this a long press
    // would leave it there.
    piece->CanDestroy = true;
    piece->SetDropContainer(false);
    piece->StartAnimated(true);
}

#include "moc_UIBoard.cpp"
