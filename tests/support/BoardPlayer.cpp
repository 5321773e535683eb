/*
 * Translates between the squares of the rules and points in the window, to tap squares and to read
 * pieces and marks back. The match and the view are looked up at each call and not stored, so one
 * player can serve several matches.
 */
#include "support/BoardPlayer.h"

#include "gameplay/board/BasePiece.h"
#include "gameplay/board/BoardNames.h"
#include "gameplay/board/BoardNode.h"
#include "gameplay/board/BoardView.h"
#include "gameplay/match/GameManager.h"
#include "platform/engine/Stage.h"

using Rules::Square;

namespace {

// In parts of a square's side, summed over both directions.
constexpr double CentringTolerance = 0.01;

// Turns the square around when the board is seen from the other side. It serves both for finding
// where to tap and for reading what is shown, which relies on two turns cancelling out.
Square AsSeen(Square square)
{
    return BoardPlayer::Match().chessEngine.c0_side < 0 ? GameManager::Revert_at(square) : square;
}

Square SquareUnder(const QQuickItem& piece)
{
    const QQuickItem& squares = *BoardPlayer::View().SquareLayer;
    const QPointF middle = squares.mapFromItem(&piece, piece.boundingRect().center());
    // Subtracting a half makes the middle of a square a whole number. On a board 800 wide with 8
    // squares a side, the point (450, 750) gives (4, 7), which is row 1, column 5, as rows count
    // from the bottom.
    const QPointF cell = middle * Rules::BoardSide / squares.width() - QPointF(0.5, 0.5);
    const QPoint nearest = cell.toPoint();
    // A piece still on its way would otherwise be read as standing on the nearest square.
    if ((cell - nearest).manhattanLength() > CentringTolerance)
        throw std::runtime_error(piece.objectName().toStdString() + " is not in the middle of a square");
    return AsSeen({Rules::BoardSide - nearest.y(), nearest.x() + 1});
}

/// "wN" for ".../w-knight.svg".
std::string PieceIn(const QUrl& picture)
{
    static const std::map<QString, char> letters{{"king", 'K'},   {"queen", 'Q'},  {"rook", 'R'},
                                                 {"bishop", 'B'}, {"knight", 'N'}, {"pawn", 'p'}};
    const QString name = picture.fileName().section('.', 0, 0);
    // The kind starts after the colour letter and the hyphen. An unknown kind throws.
    return {name.front().toLatin1(), letters.at(name.mid(2))};
}

} // namespace

GameManager& BoardPlayer::Match()
{
    if (!GameManager::Instance())
        throw std::runtime_error("No match is running");
    return *GameManager::Instance();
}

BoardView& BoardPlayer::View()
{
    return *ComponentsUnder<BoardView>(Stage::Instance().UiRoot()).at(0);
}

QPoint BoardPlayer::PointOf(const std::string& square) const
{
    BoardView& view = View();
    const BoardNode* plane = view.Find(BoardNames::Plane(AsSeen(Rules::c0_convH888(square).value())));
    return view.mapToScene(view.Project(plane->Place())).toPoint();
}

void BoardPlayer::Move(const std::string& move)
{
    TapSquare(move.substr(0, 2));
    // While a piece is being lifted, no other can be selected.
    _game.Wait(0.2);
    TapSquare(move.substr(2, 2));
    _game.WaitUntil([] { return !Match().IsAnimating(); });
}

void BoardPlayer::WaitForTurn()
{
    // Asks for the instance directly, since Match would throw while the match has yet to be made.
    _game.WaitUntil([] {
        const GameManager* match = GameManager::Instance();
        return match && (match->IsPlayerToMove() || (match->IsGameOver() && !match->IsAnimating()));
    });
}

BoardPlayer::Position BoardPlayer::PiecesOnScreen() const
{
    Position position;
    for (const Ref<BasePiece>& piece : ComponentsUnder<BasePiece>(View().PieceLayer)) {
        // Captured pieces remain under the piece layer but no longer stand on a square of the
        // position.
        if (piece->Item()->objectName() == BoardNames::CapturedPiece)
            continue;
        // Two pieces on one square show as one long name.
        position[c0_convE777(SquareUnder(*piece->Item()))] += PieceIn(piece->spritePiece->Source());
    }
    return position;
}

// Builds the same form as PiecesOnScreen, so that the two can be compared directly.
BoardPlayer::Position BoardPlayer::PiecesOf(const QString& fen)
{
    Position position;
    for (const auto& [piece, square] : Rules::ReadEntries(ChessEngine::FromFEN(fen.toStdString()).c0_position))
        position[c0_convE777(square)] = {piece.Colour, piece.Kind};
    return position;
}

std::string BoardPlayer::Marked(BasePlane::TypeViewPlane mark) const
{
    QStringList squares;
    for (const auto& [name, plane] : Match().hint) {
        // The mark's value is the index, so this order must follow that of TypeViewPlane.
        const std::array marks{plane->hint, plane->select, plane->hintPiece, plane->ckeck, plane->help};
        if (marks.at(static_cast<std::size_t>(mark))->isVisible())
            squares << QString::fromStdString(c0_convE777(AsSeen(*BoardNames::SquareOf(name))));
    }
    // A turned board changes the order in which the squares are met.
    squares.sort();
    return squares.join(' ').toStdString();
}
