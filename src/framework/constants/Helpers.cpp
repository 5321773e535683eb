/*
 * Converts between piece kinds, colours and names, paces the engine's moves, checks positions and
 * reads dates. The piece functions do arithmetic on the order of GameTypeEnum: a black piece is
 * folded onto its white twin, whose value is then an index into PieceKinds. The enumeration and
 * the table must therefore change together. The screen, language, clock and random numbers come
 * from services resolved at the time of the call.
 */
#include "framework/constants/Helpers.h"

#include "chess/rules/ChessEngine.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "framework/constants/DateTimeExtensions.h"
#include "platform/engine/Container.h"
#include "platform/ports/IClock.h"
#include "platform/ports/IDevice.h"
#include "platform/ports/IRandom.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Helpers {

namespace {

struct PieceKind
{
    GameRulesType Piece;
    const char* Name;
};

/// In the order of GameTypeEnum.
constexpr std::array<PieceKind, 6> PieceKinds{{
    {GameRulesType::Bishop, "bishop"},
    {GameRulesType::King, "king"},
    {GameRulesType::Knight, "knight"},
    {GameRulesType::Pawn, "pawn"},
    {GameRulesType::Queen, "queen"},
    {GameRulesType::Rook, "rook"},
}};
// Also the distance from a white piece to its black twin, as the white ones start at 0.
constexpr int FirstBlack = static_cast<int>(GameTypeEnum::BlackBishop);

// A type that is no piece makes at() throw std::out_of_range, so callers test the colour first.
// BlackKnight, 8, becomes WhiteKnight, 2, which is the row of the knight.
const PieceKind& KindOf(GameTypeEnum piece)
{
    return PieceKinds.at(static_cast<std::size_t>(GetWhiteSpriteName(piece)));
}

/// Made at the first tablet test.
struct ScreenClass
{
    static constexpr int TabletSide = 600;

    QSize Size = Resolve<IDevice>().ScreenSize();
    bool s_IsTablet = std::min(Size.width(), Size.height()) >= TabletSide;
};

// Tries the language's short date with several forms of the time. The changes turn a pattern such
// as dd.MM.yy into d.M.yyyy. The last form has no time, so a date alone is read as well. Gives an
// invalid date when nothing fits.
QDateTime ParseGeneralForm(const QString& text)
{
    const QLocale locale(Resolve<IDevice>().Locale());
    // The general form has the whole year, and may or may not pad the day and the month.
    const QString date = locale.dateFormat(QLocale::ShortFormat)
                             .replace(QRegularExpression("y+"), "yyyy")
                             .replace("dd", "d")
                             .replace("MM", "M");
    for (const char* time : {" H:mm:ss", " h:mm:ss AP", " AP h:mm:ss", " H.mm.ss", ""}) {
        if (const QDateTime parsed = locale.toDateTime(text, date + time); parsed.isValid())
            return parsed;
    }
    return {};
}

} // namespace

QString GetSpriteName(GameTypeEnum type)
{
    const GameTypeColor color = GetSpriteColor(type);
    if (color == GameTypeColor::None)
        return {};
    return QString(color == GameTypeColor::White ? "w-" : "b-") + KindOf(type).Name;
}

GameTypeColor GetSpriteColor(GameTypeEnum type)
{
    // Holds only while the twelve pieces come first in the enumeration, white before black.
    if (type < GameTypeEnum::WhiteBishop || type > GameTypeEnum::BlackRook)
        return GameTypeColor::None;
    return type < GameTypeEnum::BlackBishop ? GameTypeColor::White : GameTypeColor::Black;
}

GameTypeEnum GetWhiteSpriteName(GameTypeEnum type)
{
    const bool isBlack = GetSpriteColor(type) == GameTypeColor::Black;
    return isBlack ? static_cast<GameTypeEnum>(static_cast<int>(type) - FirstBlack) : type;
}

QString GetPieceString(const ChessEngine& rules, GameTypeEnum type)
{
    if (type == GameTypeEnum::MoveParticle)
        return "MoveParticle";
    if (type == GameTypeEnum::DragParticle)
        return "DragParticle";

    const GameTypeColor color = GetSpriteColor(type);
    const bool isPlayers = color == GameTypeColor::White ? rules.c0_side > 0 : rules.c0_side < 0;
    // The colour is tested before KindOf, which would throw for a type that is no piece.
    if (color != GameTypeColor::None && (isPlayers || KindOf(type).Piece != GameRulesType::Knight))
        return KindOf(type).Name;
    return "oponents_knight";
}

GameTypeEnum GetGameRulesType(GameTypeColor color, GameRulesType piece)
{
    if (color != GameTypeColor::White && color != GameTypeColor::Black)
        throw std::out_of_range("color");
    const auto* kind = std::ranges::find(PieceKinds, piece, &PieceKind::Piece);
    if (kind == PieceKinds.end())
        throw std::out_of_range("piece");
    // A black knight is row 2 plus 6, which gives 8, BlackKnight.
    return static_cast<GameTypeEnum>(kind - PieceKinds.begin() + (color == GameTypeColor::Black ? FirstBlack : 0));
}

// A search of a second or more is its own pause. A shorter one gets a random pause of one to five
// seconds, which a limit per move caps: after a search of 0.2 seconds, a draw of 4 with 3 seconds
// a move gives 3.
double CalculatePause(double time, TimeType timeType, double secondsPerMove)
{
    double pause = time;
    if (time < ConstantGame::MinThinkingTime) {
        pause = Resolve<IRandom>().Real(ConstantGame::MinThinkingTime, ConstantGame::MaxThinkingTime);
        if (timeType == TimeType::LimitTimeMove)
            pause = std::min(pause, secondsPerMove);
    }
    qInfo("CalculatePause = %g", pause);
    return pause;
}

bool CheckFENValid(const QString& fen)
{
    // The separator before the side to move may be a slash, which lets the eighth rank end in one.
    // The pattern itself asks for only seven slashes, hence the count below.
    static const QRegularExpression format(
        R"(([prnbqkPRNBQK1-8]*/){7}[prnbqkPRNBQK1-8]*[\s/][wb] (K?Q?k?q?|-) ([a-h][36]|-) \d* \d*)");
    constexpr int Ranks = 8;
    constexpr qsizetype TailLength = std::string_view("w KQkq - 0 1").size();

    if (!fen.contains(format)) {
        DebugLogger::Log("Invalid FEN, not following specified format.");
        return false;
    }
    if (fen.count('/') != Ranks)
        return false;

    // The castling field has the letters K and k too, so the last 12 characters, the length of the
    // usual tail, are cut off before the kings are looked for.
    const QString placement = fen.chopped(TailLength);
    if (!placement.contains('k') || !placement.contains('K')) {
        DebugLogger::Log("Missing one or both kings.");
        return false;
    }
    return true;
}

GameTypeColor GetColorFirstMove(const QString& fen)
{
    return fen.section(' ', 1, 1) == "b" ? GameTypeColor::Black : GameTypeColor::White;
}

bool IsTablet()
{
    return Container::Current().Shared<ScreenClass>().s_IsTablet;
}

QDateTime TryParseDateTime(const QString& text, bool isMinValue)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    // An empty text skips the second attempt and goes straight to the fallback date.
    if (!parsed.isValid() && !text.isEmpty())
        parsed = ParseGeneralForm(text);
    if (parsed.isValid())
        return parsed;
    return isMinValue ? DateTimeExtensions::MinValue() : Resolve<IClock>().Now();
}

} // namespace Helpers
