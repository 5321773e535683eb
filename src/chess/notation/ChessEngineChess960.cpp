/*
 * Handles castling in games where king and rooks may start on other files than usual.
 * c0_fisch_castl_save writes the starting squares into c0_fischer_cst as tagged entries, and
 * RecordedSquare looks them up for the methods that test or play a castling. The record has to be
 * made before c0_fischer_adjustmoved, which clears the moved flags according to it. Castling
 * itself travels as the marks FischerShortCastling and FischerLongCastling, which are translated
 * from and to SAN here.
 */
#include "chess/rules/Castling.h"
#include "chess/rules/ChessEngine.h"
#include "chess/rules/LocalBoard.h"

using namespace Rules;

namespace {

// Has the format that c0_fisch_castl_save writes, a tag followed directly by its entry, so that
// RecordedSquare can read either text in the same way.
constexpr std::string_view StandardCastlingPieces = "{wK}wKe1;{bK}bKe8;{bLR}bRa8;{bRR}bRh8;{wLR}wRa1;{wRR}wRh1;";

bool Contains(std::string_view text, auto part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

void ChessEngine::c0_fisch_castl_save(std::string_view castlingField)
{
    // Cleared before the kings are looked for, so a position that lacks one ends with an empty
    // record and not with that of an earlier game.
    c0_fischer_cst.clear();
    const auto whiteKing = FindPiece(c0_position, {White, King});
    const auto blackKing = FindPiece(c0_position, {Black, King});
    if (!whiteKing || !blackKing)
        return;

    const auto record = [this](std::string_view tag, const Entry& entry) {
        c0_fischer_cst.append(tag).append(entry.Text());
    };
    const auto kingFile = [&](char colour) { return (colour == White ? whiteKing : blackKing)->File; };
    record("{wK}", {{White, King}, *whiteKing});
    record("{bK}", {{Black, King}, *blackKing});

    // First come the letters that name the rook's file, capitals for White: 'H' is 'A' + 8 - 1 and
    // asks for a white rook on h1. A letter without such a rook on the home rank is ignored.
    for (const char colour : {Black, White}) {
        for (int file = 1; file <= BoardSide; ++file) {
            const Entry rook{{colour, Rook}, {HomeRank(colour), file}};
            const auto letter = static_cast<char>((colour == White ? 'A' : 'a') + file - 1);
            if (Contains(castlingField, letter) && PieceAt(rook.At) == rook.What)
                record(CastlingOf(colour, file < kingFile(colour)).RookTag, rook);
        }
    }
    // Then come the letters that name just a side. A rook tag already in the record is left alone,
    // so a rook named by its file wins and no side gets two rooks.
    for (const Entry& entry : ReadEntries(c0_position)) {
        const int king = kingFile(entry.What.Colour);
        const Castling& castling = CastlingOf(entry.What.Colour, entry.At.File < king);
        if (entry.What.Kind == Rook && entry.At.File != king && Contains(castlingField, castling.FenLetter) &&
            !Contains(c0_fischer_cst, castling.RookTag))
            record(castling.RookTag, entry);
    }
}

void ChessEngine::c0_fischer_adjustmoved()
{
    for (const Castling& castling : Castlings) {
        if (RecordedSquare(castling.KingTag()) && RecordedSquare(castling.RookTag)) {
            this->*castling.KingMoved() = false;
            this->*castling.Castled() = false;
            // Both rook flags are cleared even if one side alone is recorded. The other side stays
            // closed, because CanCastleFischer also needs a recorded rook.
            for (const bool isLong : {true, false})
                this->*CastlingOf(castling.Colour, isLong).RookMoved = false;
        }
    }
}

// Plays a castling mark for the side to move, and anything else as an ordinary move. Text that
// does not parse gives false and changes nothing.
bool ChessEngine::c0_fischer_cstl_move(std::string_view move, bool c0_draw)
{
    if (move == FischerShortCastling || move == FischerLongCastling)
        return CastleFischer(CastlingOf(ColourOf(c0_sidemoves), move == FischerLongCastling), c0_draw);
    const auto listed = ListedMove::Parse(move);
    return listed && c0_moveto(listed->From, listed->To, c0_draw);
}

std::string ChessEngine::c0_fischer_cst_fCr(std::string_view c0_move) const
{
    // The long form is tested first because "O-O-O" also begins with "O-O". Testing the beginning
    // lets a check mark follow. An empty result tells the caller that this is no castling of this
    // mode.
    if (c0_fischer && (c0_move.starts_with("O-O-O") || c0_move.starts_with("0-0-0")))
        return std::string(FischerLongCastling);
    if (c0_fischer && (c0_move.starts_with("O-O") || c0_move.starts_with("0-0")))
        return std::string(FischerShortCastling);
    return {};
}

std::string ChessEngine::c0_fischer_cst_tCr(std::string_view c0_move) const
{
    if (c0_fischer && c0_move == FischerLongCastling)
        return "0-0-0";
    if (c0_fischer && c0_move == FischerShortCastling)
        return "0-0";
    return {};
}

std::optional<Square> ChessEngine::RecordedSquare(std::string_view tag) const
{
    // Only reading a FEN makes a record.
    const bool isStandardStart = c0_start_FEN.empty() && c0_fischer_cst.empty();
    // The usual squares stand in just when there is neither a starting FEN nor a record. A game
    // from a FEN with an empty record finds no square, and so cannot castle.
    const std::string_view record = isStandardStart ? StandardCastlingPieces : c0_fischer_cst;
    const auto at = record.find(tag);
    // Reads the entry right behind the tag: for "{wRR}" in the standard text that is "wRh1;",
    // which gives h1.
    const auto entry = at == std::string_view::npos ? std::nullopt : Entry::Parse(record.substr(at + tag.size()));
    return entry ? std::optional(entry->At) : std::nullopt;
}

bool ChessEngine::CanCastleFischer(char colour, bool isLong) const
{
    // The rook flags watch the corners, where these rooks need not have started; the recorded square stands in.
    const Castling& castling = CastlingOf(colour, isLong);
    const auto king = RecordedSquare(castling.KingTag());
    const auto rook = RecordedSquare(castling.RookTag);
    return king && rook && !(this->*castling.KingMoved()) && LocalBoard(*this).CanCastle(castling, *king, *rook);
}

bool ChessEngine::CastleFischer(const Castling& castling, bool c0_draw)
{
    // Nothing has changed yet when this fails. Both dereferences below depend on it, since it has
    // made sure that the two squares are recorded.
    if (!CanCastleFischer(castling.Colour, castling.IsLong()))
        return false;

    // Either piece may land where the other stood, so both entries are found before one changes.
    const Square king = *RecordedSquare(castling.KingTag());
    const Square rook = *RecordedSquare(castling.RookTag);
    // This is an offset into c0_position, so no entry may shift between here and the replacement
    // below.
    const std::size_t rookEntry = FindEntry(c0_position, rook);
    Relocate(king, castling.KingTo(), King);
    c0_position.replace(rookEntry, Entry::Length, Entry{{castling.Colour, Rook}, castling.RookTo()}.Text());

    this->*castling.KingMoved() = true;
    this->*castling.Castled() = true;
    // One castling uses up the other side too, so both rook flags of the colour are set.
    for (const bool isLong : {true, false})
        this->*CastlingOf(castling.Colour, isLong).RookMoved = true;
    c0_lastmovepawn = 0;

    // Without c0_draw the position and flags change, but the move is neither shown nor listed. The
    // side to move is left alone in both cases, and c0_to_SAN_standard switches it itself.
    if (c0_draw) {
        c0_just_move_piece(king, castling.KingTo());
        c0_just_move_piece(rook, castling.RookTo());
        c0_moves2do += {'[', CastlingMark, ']'};
        c0_moveslist += castling.IsLong() ? FischerLongCastling : FischerShortCastling;
    }
    return true;
}
