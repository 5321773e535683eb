/*
 * Translates between FEN text, arrays of 64 squares and the items of an editing board. Reading
 * goes rank by rank through GetRowState, and writing asks each square for the piece under it. Both
 * use one string of letters, in which a letter's index is the piece's enum value, so the string
 * and the enum must keep the same order.
 */
#include "gameplay/diagram/FENHelper.h"

#include "gameplay/diagram/ExtentionCTransform.h"
#include "gameplay/diagram/UIDragItem.h"

namespace {

/// In the order of GameTypeEnum.
constexpr QLatin1String Letters("BKNPQRbknpqr");

} // namespace

namespace FENHelper {

BoardState GetBoardState(const QString& fen, bool revert)
{
    const QStringList ranks = fen.split('/');
    BoardState squares;
    for (int row = 0; row < BoardSide; ++row)
        std::ranges::copy(GetRowState(ranks.value(row), row), squares.begin() + row * BoardSide);
    // Only the order in the array changes. Each piece keeps the Position it was read with, so a
    // rook on h1 comes first but still says (7, 7).
    if (revert)
        std::ranges::reverse(squares);
    return squares;
}

std::array<UIPiece, BoardSide> GetRowState(const QString& fenRow, int row)
{
    std::array<UIPiece, BoardSide> squares;
    int column = 0;
    for (const QChar letter : fenRow) {
        // The last rank runs on into the side to move, so a space ends it. The column check keeps
        // an overlong rank inside the array.
        if (letter == ' ' || column >= BoardSide)
            break;
        if (letter.isDigit()) {
            // For "3p4" the digit skips to column 3, the pawn lands there, and the 4 takes the
            // column from 4 to 8.
            column += letter.digitValue();
        } else {
            squares[column] = {{row, column}, GetTypePiece(letter)};
            ++column;
        }
    }
    return squares;
}

QString GetFEN(std::span<QQuickItem* const> squares)
{
    QString fen;
    for (size_t index = 0; index < squares.size(); ++index) {
        if (QQuickItem* piece = ExtentionCTransform::GetTransform(squares[index]))
            fen += GetTypePiece(GetComponent<UIDragItem>(piece)->PieceTypeByColor);
        else if (!fen.isEmpty() && fen.back().isDigit())
            fen.back() = QChar(fen.back().unicode() + 1);
        else
            fen += '1';
        if (index % BoardSide == BoardSide - 1)
            fen += '/';
    }
    return fen + "w KQkq - 0 1";
}

GameTypeEnum GetTypePiece(QChar letter)
{
    const qsizetype index = Letters.indexOf(letter);
    return index < 0 ? GameTypeEnum::WhitePawn : static_cast<GameTypeEnum>(index);
}

QChar GetTypePiece(GameTypeEnum type)
{
    const auto index = static_cast<qsizetype>(type);
    return index >= 0 && index < Letters.size() ? QChar(Letters[index]) : QChar('-');
}

int GetGameColor(const QString& fen)
{
    return fen.contains(" w ") ? 1 : -1;
}

QString ConvertToOpponentSquare(const QString& square)
{
    if (square.size() < 2)
        return {};
    // Mirrors both file and rank: for e2, 'a' + 'h' - 'e' is 'd' and '1' + '8' - '2' is '7'.
    return {QString(QChar('a' + 'h' - square[0].unicode())) + QChar('1' + '8' - square[1].unicode())};
}

std::optional<UIPiece> GetPieceType(std::span<const UIPiece> pieces, int row, int col)
{
    const auto piece = std::ranges::find(pieces, QPoint(row, col), &UIPiece::Position);
    return piece != pieces.end() ? std::optional(*piece) : std::nullopt;
}

bool DisablePassedPawn(const QString& fen)
{
    const QString rest = fen.section(fen.contains(" w ") ? " w " : " b ", -1);
    // "KQkq - 0 1" passes, while the 'e' in "KQkq e3 0 1" does not.
    return std::ranges::all_of(rest, [](QChar letter) { return QLatin1String("KkQq -01").contains(letter); });
}

} // namespace FENHelper
