/*
 * Pins down the JSON text of a saved game: it must be read and written without a change of one
 * character, tolerate small deviations and refuse texts of the wrong shape. Most tests start from
 * SaveText or a variant made by Changed. FromJson gives no value for a refused text and names the
 * fault, and ToJson shortens a game that has grown past MostRecordedMoves.
 */
#include "data/DataRoom.h"

#include <gmock/gmock.h>

namespace {

// Neighbouring members of one type hold different values, such as the times 11 and 12, so swapped
// fields would show. Move 2 stands before move 10, so the keys are in numerical, not alphabetical
// order. ChessState is JSON kept as a string, hence the escaped quotes.
const QString SaveText =
    R"({"_aiBrokenPiece":{},"_playerBrokenPiece":{"10":9},"_aiMove":{},"_allMove":{)"
    R"("2":{"Type":1,"Move":"h8-f8","Time":"","Piece":11,"Castling":true,"BrokenPiece":17},)"
    R"("10":{"Type":0,"Move":"a1-a7","Time":"","Piece":5,"Castling":false,"BrokenPiece":9}},"_playerMove":{},)"
    R"("ChessState":"{\"c0_side\":1}","Score":20,"LastFEN":null,"Stars":0,"LevelData":{"LevelNumber":4,"PlayerMove":1,)"
    R"("TimeToStep":30,"TimeToGame":3600,"PieceColor":-1,"Title":"Мат","Description":"","Players":null,)"
    R"("ChessChessStrength":5,"Stars":[3,2,1],"LevelType":2,"TimeType":6,"FEN":"8/8","WaitMove":true,"Score":0,"Star":0,)"
    R"("CurrentLevelNumber":7,"Lock":true,"IsCustom":false},"AITime":11,"PlayerTime":12,"AIMove":13,"PlayerMove":14,)"
    R"("TimeType":5,"IsStarted":true,"IsFinished":true,"IsUnloked":true,"IsCustom":false})";

QString Changed(const char* from, const char* to)
{
    // Without this check a search text that no longer occurs would leave SaveText as it is, and
    // the caller would test nothing.
    EXPECT_TRUE(SaveText.contains(from)) << from;
    return QString(SaveText).replace(from, to);
}

} // namespace

TEST(LevelProgress, ReadsAndWritesTheSaveFormatExactly)
{
    const LevelProgress progress = LevelProgress::FromJson(SaveText).value();

    MessageOnBoard capture(PlayerType::PlayerMove, "a1-a7", "", GameTypeEnum::WhiteRook, false);
    capture.BrokenPiece = GameTypeEnum::BlackPawn;
    EXPECT_EQ(progress._allMove.at(10), capture);
    EXPECT_EQ(progress.LevelData->CurrentLevelNumber, 7);
    EXPECT_EQ(std::tuple(progress.AITime, progress.PlayerTime, progress.AIMove, progress.PlayerMove),
              std::tuple(11, 12, 13, 14));
    EXPECT_EQ(progress.ToJson(), SaveText);
}

TEST(LevelProgress, ToleratesOtherLetterCaseAndAbsentOrUnknownMembers)
{
    EXPECT_EQ(LevelProgress::FromJson(Changed("\"Move\"", "\"move\"")), LevelProgress::FromJson(SaveText));

    const auto sparse =
        LevelProgress::FromJson(R"({"LevelData":{},"_allMove":{"1":{}},"_aiMove":null,"IsFinished":true,"x":[]})");
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->IsFinished());
    EXPECT_EQ(sparse->_allMove.at(1).BrokenPiece, GameTypeEnum::None);
}

TEST(LevelProgress, RefusesTextsOfTheWrongShape)
{
    // LevelData must be an object here, though an empty one is accepted above. The deeply nested
    // arrays must be refused rather than exhaust the stack. The score 4294967316 is 2^32 + 20 and
    // would pass as 20 if it were cut to 32 bits.
    const QString texts[] = {"",
                             "null",
                             "[]",
                             "{}",
                             R"({"LevelData":null})",
                             SaveText.chopped(1),
                             QString(100'000, '[') + QString(100'000, ']'),
                             Changed("\"Score\":20", "\"Score\":\"20\""),
                             Changed("\"Score\":20", "\"Score\":4294967316"),
                             Changed("\"LevelType\":2", "\"LevelType\":7"),
                             Changed("\"Piece\":11", "\"Piece\":-1"),
                             Changed("\"2\":", "\"2x\":"),
                             Changed("[3,2,1]", "3")};
    for (const QString& text : texts) {
        QString fault;
        EXPECT_FALSE(LevelProgress::FromJson(text, &fault)) << text.left(200).toStdString();
        EXPECT_FALSE(fault.isEmpty());
    }
}

TEST(LevelProgress, KeepsTheNewestMovementsThatASaveHoldsWithTheirCapturesAndAWholeCastling)
{
    // The player castles first; then the sides take turns, the engine first.
    constexpr int Movements = LevelProgress::MostRecordedMoves + 1;
    LevelProgress played = LevelProgress::FromJson(SaveText).value();
    // Has to remove the capture that SaveText holds, which would otherwise turn up among the
    // captures expected below.
    played.InitLevelProgress();
    for (int key = 1; key <= Movements; ++key) {
        // Movements 1 and 2 are the player's castling, the second one marked as such. From 3 on,
        // odd keys are the engine's and even keys the player's.
        const PlayerType side = key > 2 && key % 2 == 1 ? PlayerType::AiMove : PlayerType::PlayerMove;
        const MessageOnBoard move(side, QString::number(key), "", GameTypeEnum::WhiteKing, key == 2);
        played._allMove[key] = move;
        LevelProgress::Moves& own = side == PlayerType::PlayerMove ? played._playerMove : played._aiMove;
        // _allMove counts from 1 but each side's own list from 0, so the current size is the next
        // free key.
        own[static_cast<int>(own.size())] = move;
    }
    played._playerBrokenPiece[1] = GameTypeEnum::BlackPawn;
    played._aiBrokenPiece[3] = GameTypeEnum::WhitePawn;
    played._playerBrokenPiece[Movements - 1] = GameTypeEnum::BlackQueen;

    const LevelProgress saved = LevelProgress::FromJson(played.ToJson()).value();
    ASSERT_EQ(saved._allMove.size(), Movements - 2) << "the castling's rook goes with its king";
    EXPECT_EQ(saved._allMove.begin()->first, 1);
    // Movements 1 and 2 are gone and the rest is numbered from 1 again, so the old 3 is now 1.
    // Both belonged to the player, so the engine's list is unchanged and the player's old entry 2
    // becomes entry 0.
    EXPECT_EQ(saved._allMove.begin()->second, played._allMove.at(3));
    EXPECT_EQ(saved._allMove.rbegin()->second, played._allMove.rbegin()->second);
    EXPECT_EQ(saved._aiMove, played._aiMove);
    EXPECT_EQ(saved._playerMove.size(), played._playerMove.size() - 2);
    EXPECT_EQ(saved._playerMove.at(0), played._playerMove.at(2));
    // Captures move down by two with their movements: 3 becomes 1, and 1 becomes -1. That one no
    // longer has a movement but is kept.
    EXPECT_EQ(saved._aiBrokenPiece, (LevelProgress::Captures{{1, GameTypeEnum::WhitePawn}}));
    EXPECT_EQ(saved._playerBrokenPiece,
              (LevelProgress::Captures{{-1, GameTypeEnum::BlackPawn}, {Movements - 3, GameTypeEnum::BlackQueen}}))
        << "the rows of captured pieces still show what went with the oldest movements";
    EXPECT_EQ(saved.LastFEN, played.LastFEN);
    EXPECT_EQ(saved.Score, played.Score);
    EXPECT_EQ(saved.ChessState, played.ChessState);
}

TEST(LevelListItem, KeepsItsFormatAndSkipsBadEntries)
{
    const std::vector<LevelListItem> items{{3, false, "8/8"}, {0, true, {}}};
    // A null position is written as null, and a missing one is read back as null.
    EXPECT_EQ(LevelListItem::ListToJson(items),
              R"([{"LevelNumber":3,"IsCustom":false,"FEN":"8/8"},{"LevelNumber":0,"IsCustom":true,"FEN":null}])");
    // The number 7, the empty object and the entry whose number is text are skipped one by one
    // without losing the rest. A text that is no array gives no list at all.
    EXPECT_EQ(LevelListItem::ListFromJson(
                  R"([7,{"LevelNumber":3,"FEN":"8/8"},{},{"LevelNumber":"x"},{"LevelNumber":0,"IsCustom":true}])"),
              items);
    EXPECT_EQ(LevelListItem::ListFromJson("{}"), std::nullopt);
}
