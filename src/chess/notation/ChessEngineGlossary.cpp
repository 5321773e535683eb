/*
 * Builds the glossary that gives a text to the numeric annotation glyphs of PGN, as one string of
 * "[number] text " entries. The numbers are not stored with the texts: they follow from a text's
 * place in its table and the number at which that table starts. Moving, adding or removing a row
 * therefore renumbers the rows after it. c0_PG_parseString has the string built on first use and
 * hands it to ExpandAnnotations.
 */
#include "chess/rules/ChessEngine.h"

#include <span>

namespace {

// The index is the number, so "good move" is 1 and "unclear position" is 13. The backslash in
// entry 4 keeps two question marks and a quote from being read as a trigraph in language modes
// that still have them.
constexpr std::string_view GeneralAnnotations[] = {
    "null annotation",
    "good move ('!')",
    "poor move ('?')",
    "very good move ('!!')",
    "very poor move ('?\?')",
    "speculative move ('!?')",
    "questionable move ('?!')",
    "forced move (all others lose quickly)",
    "singular move (no reasonable alternatives)",
    "worst move",
    "drawish position",
    "equal chances, quiet position",
    "equal chances, active position",
    "unclear position",
};

/// Each stands for two numbers in a row, the first said of White and the second of Black.
constexpr std::string_view SideAnnotations[] = {
    "has a slight advantage",
    "has a moderate advantage",
    "has a decisive advantage",
    "has a crushing advantage",
    "is in zugzwang",
    "has a slight space advantage",
    "has a moderate space advantage",
    "has a decisive space advantage",
    "has a slight time (development) advantage",
    "has a moderate time (development) advantage",
    "has a decisive time (development) advantage",
    "has the initiative",
    "has a lasting initiative",
    "has the attack",
    "has insufficient compensation for material deficit",
    "has sufficient compensation for material deficit",
    "has more than adequate compensation for material deficit",
    "has a slight center control advantage",
    "has a moderate center control advantage",
    "has a decisive center control advantage",
    "has a slight kingside control advantage",
    "has a moderate kingside control advantage",
    "has a decisive kingside control advantage",
    "has a slight queenside control advantage",
    "has a moderate queenside control advantage",
    "has a decisive queenside control advantage",
    "has a vulnerable first rank",
    "has a well protected first rank",
    "has a poorly protected king",
    "has a well protected king",
    "has a poorly placed king",
    "has a well placed king",
    "has a very weak pawn structure",
    "has a moderately weak pawn structure",
    "has a moderately strong pawn structure",
    "has a very strong pawn structure",
    "has poor knight placement",
    "has good knight placement",
    "has poor bishop placement",
    "has good bishop placement",
    "has poor rook placement",
    "has good rook placement",
    "has poor queen placement",
    "has good queen placement",
    "has poor piece coordination",
    "has good piece coordination",
    "has played the opening very poorly",
    "has played the opening poorly",
    "has played the opening well",
    "has played the opening very well",
    "has played the middlegame very poorly",
    "has played the middlegame poorly",
    "has played the middlegame well",
    "has played the middlegame very well",
    "has played the ending very poorly",
    "has played the ending poorly",
    "has played the ending well",
    "has played the ending very well",
    "has slight counterplay",
    "has moderate counterplay",
    "has decisive counterplay",
    "has moderate time control pressure",
    "has severe time control pressure",
};

// The 15 texts take the numbers 140 to 154. Nothing is defined from there up to the pawn texts.
constexpr int FirstEditorialNumber = 140;
constexpr std::string_view EditorialAnnotations[] = {
    "With the idea",
    "Aimed against",
    "Better is",
    "Worse is",
    "Equivalent is",
    "Editor's remark",
    "Novelty",
    "Weak point",
    "Endgame",
    "Line",
    "Diagonal",
    "White has a pair of Bishops",
    "Black has a pair of Bishops",
    "Bishops of opposite color",
    "Bishops of same color",
};

// The six texts take the numbers 190 to 195.
constexpr int FirstPawnNumber = 190;
constexpr std::string_view PawnAnnotations[] = {
    "Etc.", "Doubled pawns", "Isolated pawn", "Connected pawns", "Hanging pawns", "Backwards pawn",
};

constexpr int DiagramNumber = 201;

// The first two tables must fill the numbers below 140 without a gap: 14 + 2 * 63 = 140. A lost or
// extra row in either stops the build, but two swapped rows go unnoticed, and the later tables are
// not covered.
static_assert(std::size(GeneralAnnotations) + 2 * std::size(SideAnnotations) == FirstEditorialNumber);

} // namespace

// Appends to c0_NAGs without clearing it, so a second call would double the glossary.
// c0_PG_parseString calls it only while the string is empty.
void ChessEngine::c0_NAGs_define()
{
    // Shared by both lambdas: add writes the number and then raises it, while addFrom sets it to
    // the start of a table.
    int number = 0;
    const auto add = [&](std::string_view text) {
        c0_NAGs += '[' + std::to_string(number++) + "] " + std::string(text) + ' ';
    };
    const auto addFrom = [&](int first, std::span<const std::string_view> texts) {
        number = first;
        for (const std::string_view text : texts)
            add(text);
    };

    addFrom(0, GeneralAnnotations);
    // Goes on from 14, where the general texts have left the counter, so this loop has to come
    // directly after them. Row k gets 14 + 2k for White and 15 + 2k for Black: zugzwang, at index
    // 4, becomes 22 and 23.
    for (const std::string_view text : SideAnnotations) {
        add("White " + std::string(text));
        add("Black " + std::string(text));
    }
    addFrom(FirstEditorialNumber, EditorialAnnotations);
    addFrom(FirstPawnNumber, PawnAnnotations);
    // The counter stands at 196 after the pawn texts, so it has to be set for this single entry.
    number = DiagramNumber;
    add("Diagram ('D', '#')");
    // Gives the last entry a following bracket, as the entries before it have.
    c0_NAGs += "[xyz]";
}
