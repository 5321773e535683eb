/*
 * Exercises the level tool end to end: most tests put input files in a temporary folder, send a
 * command line through RunLevelsCommand and check the exit code, the two captured streams and the
 * files left behind. One command line can name several steps, which run in order and hand loaded
 * levels on to each other, as in "load-slave save-bin". The exit codes seen here are 0 for
 * success, 1 for a step that failed and 2 for a command line that makes no sense. Web pages come
 * from a LoopbackServer, and two tests drive GenerateFEN and LevelContainer directly.
 */
#include "levels/LevelsCommand.h"

#include "data/DataRoom.h"
#include "levels/GenerateFEN.h"
#include "levels/LevelContainer.h"
#include "levels/LevelFiles.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <sstream>

using enum LevelTargetEnum;
using testing::HasSubstr;

namespace {

/// Playable positions that all differ.
QString Position(int number)
{
    // The number only changes the full-move counter, so the pieces stay the same while the FEN
    // texts differ: Position(0) ends in "0 1". Adding 1 keeps the counter from starting at 0.
    return QString("6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 %1").arg(number + 1);
}

// Builds a page in the form that the collector searches: one maxMoves variable, then one quoted
// fen variable for each entry. Both kinds of line ending occur, so reading must cope with either.
QByteArray Page(const QStringList& fens, int moves)
{
    QString page = QString("<script>\r\n  var maxMoves = %1;\r\n").arg(moves);
    for (const QString& fen : fens)
        page += "  var fen = '" + fen + "';\n";
    return page.toUtf8() + "</script>";
}

class LevelsCommandTest : public testing::Test
{
protected:
    // Clears both streams first, so checks after a run see that run's output alone. The line is
    // split at spaces, so no argument in it may contain one; an empty line becomes a command
    // without any step.
    int Run(const QString& line)
    {
        Out.str("");
        Errors.str("");
        return RunLevelsCommand(
            QStringList{"tavrin-levels", "--folder", Folder.path()} + line.split(' ', Qt::SkipEmptyParts), Out, Errors);
    }

    QString Path(const QString& name) const { return Folder.filePath(name); }

    // Writes the list that load-slave reads. Level numbers start from 0 whatever `first` is: level
    // i holds Position(first + i).
    void WriteWorkingList(int first, int count) const
    {
        LevelList levels;
        for (int i = 0; i < count; ++i)
            levels.push_back(PuzzleRecord(Position(first + i), 1, i));
        WriteLevelsJson(Path("Levels_master.level"), levels);
    }

    // Writes the complete input of the build step, of which only the light levels vary. The medium
    // file holds just a comment and adds no level, so one light line gives three levels in all:
    // light, hard and free. The folders are not made beforehand, so File::WriteAllText must create
    // them.
    void WriteContent(const QString& light) const
    {
        File::WriteAllText(Path("content/levels/light.txt"), light);
        File::WriteAllText(Path("content/levels/medium.txt"), "# none\n");
        File::WriteAllText(Path("content/levels/hard.txt"), BlackMateFen + QString(" | locked | a8a1\r\n"));
        File::WriteAllText(Path("content/levels/free.txt"), Position(0) + " | open | black | 5 | 2 | 600 | 20 | 40");
        File::WriteAllText(Path("content/daily.txt"), (Position(7) + " | 2 | a1a8\n").repeated(366));
    }

    // The test framework makes a new fixture for each test, so every test starts with an empty
    // folder, which is deleted along with the fixture.
    QTemporaryDir Folder;
    std::ostringstream Out;
    std::ostringstream Errors;
};

} // namespace

TEST_F(LevelsCommandTest, ExplainsItselfAndRefusesABadCommandLine)
{
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(Out.str(), HasSubstr("add-solved"));
    EXPECT_EQ(Run("merge --help"), 0);

    // In turn: no step at all, an unknown step, an unknown option, an option that belongs to other
    // steps, and a count that is not a number.
    for (const char* line : {"", "polish", "view --colour", "view --moves 4", "view --count many"}) {
        EXPECT_EQ(Run(line), 2) << line;
        EXPECT_THAT(Errors.str(), HasSubstr("--help"));
    }
}

TEST_F(LevelsCommandTest, AStepWithoutItsInputSaysSoAndWritesNothing)
{
    // Each command line is paired with a part of its complaint, which names the file that is
    // missing, the step that had to come first or, for a page address, the scheme that is
    // accepted.
    const std::pair<const char*, const char*> cases[] = {{"load-master save-merge-bin", "Levels.bin"},
                                                         {"load-slave save-bin", "Levels_master.level"},
                                                         {"add-solved", "Levels_old.bin"},
                                                         {"daily", "ltemp_0.xml"},
                                                         {"build --content /nowhere", "light.txt"},
                                                         {"generate save-txt", "collect"},
                                                         {"save-bin", "load-slave"},
                                                         {"save-merge-bin", "load-master"},
                                                         {"collect --page file:///etc/passwd", "http"}};
    for (const auto& [line, complaint] : cases) {
        EXPECT_EQ(Run(line), 1) << line;
        EXPECT_THAT(Errors.str(), HasSubstr(complaint));
    }
    // Checked after the loop, so it covers all the runs: a failed step must also keep the later
    // steps of its line, such as save-bin, from writing.
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(LevelsCommandTest, BuildsTheShippedFilesFromText)
{
    WriteContent("# A comment\n\n" + Position(1) + " | open | a1a8\n");
    ASSERT_EQ(Run("build --content " + Path("content")), 0) << Errors.str();

    const LevelList pack = ReadPack(Path("Levels.bin"));
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_EQ(pack[0].LevelType, OtherLight);
    // The hard line states only the position, the lock and the solution. The move count, times,
    // strength and time type expected here are what the build fills in by itself.
    EXPECT_EQ(pack[1], (LevelData{.LevelNumber = 1,
                                  .PlayerMove = 3,
                                  .TimeToStep = 30,
                                  .TimeToGame = 3600,
                                  .PieceColor = -1,
                                  .ChessChessStrength = 5,
                                  .LevelType = OtherHard,
                                  .TimeType = TimeType::LimitCountMove,
                                  .FEN = BlackMateFen,
                                  .WaitMove = true,
                                  .Lock = true}));
    // A free line spells its settings out: "black | 5 | 2 | 600 | 20 | 40" becomes colour -1,
    // FisherControl, strength 2, 600 for the game, 20 for a step and 40 moves.
    EXPECT_EQ(pack[2], (LevelData{.LevelNumber = 2,
                                  .PlayerMove = 40,
                                  .TimeToStep = 20,
                                  .TimeToGame = 600,
                                  .PieceColor = -1,
                                  .ChessChessStrength = 2,
                                  .LevelType = Free,
                                  .TimeType = TimeType::FisherControl,
                                  .FEN = Position(0),
                                  .WaitMove = true}));
    // An empty entry comes first, so line n of daily.txt ends up at index n, and 366 lines make a
    // list of 367.
    EXPECT_EQ(Serializer::LoadFromFile<QStringList>(Path("daily.bin")),
              QStringList{""} + QStringList(366, Position(7)));
}

TEST_F(LevelsCommandTest, NamesTheLineOfAFaultInTheText)
{
    for (const QString& line : {QString("8/8 w | open"), Position(1), Position(1) + " | ajar"}) {
        WriteContent("# A comment\n" + line);
        EXPECT_EQ(Run("build --content " + Path("content")), 1);
        EXPECT_THAT(Errors.str(), HasSubstr("light.txt:2: "));
        EXPECT_FALSE(File::Exists(Path("Levels.bin")));
    }
}

TEST_F(LevelsCommandTest, CollectsEachPlayablePositionOfAPageOnce)
{
    LoopbackServer server;
    // Of the four entries, the repeated position and the one that is no position must be dropped.
    // The remaining two are numbered 0 and 1 in page order.
    server.Files["/"] = {Page({WhiteMateFen, "not a position", WhiteMateFen, BlackMateFen}, 2)};

    ASSERT_EQ(Run("collect generate save-txt --count 2 --moves 2 --page " + server.Address()), 0) << Errors.str();

    EXPECT_EQ(ReadLevelsJson(Path("Levels_new.level")),
              (LevelList{PuzzleRecord(WhiteMateFen, 2, 0), PuzzleRecord(BlackMateFen, 2, 1)}));
}

TEST_F(LevelsCommandTest, CollectingGivesUpOnPagesThatBringNothing)
{
    // Five ways for a page to bring nothing: an error status, an empty body, no script, a puzzle
    // of 2 moves when the builder was made for 1, and a fen variable whose quote is misplaced.
    const LoopbackServer::Answer pages[] = {{.Status = 500},
                                            {""},
                                            {"<p>No puzzle today</p>"},
                                            {Page({WhiteMateFen}, 2)},
                                            {"var maxMoves = 3;\nvar fen = ;'"}};
    for (const LoopbackServer::Answer& page : pages) {
        LoopbackServer server;
        server.Files["/"] = page;
        std::ostringstream log;
        GenerateFEN builder(Folder.path(), 1, log);
        // Without this the builder would wait between its repeated page requests.
        builder.PagePause = {};

        EXPECT_THROW(builder.LoadFEN(server.Address()), BuilderError);
        // Each fruitless page logs one such line, so the count shows that the builder stopped
        // exactly at its limit.
        EXPECT_EQ(QString::fromStdString(log.str()).count("Find level = 0"), GenerateFEN::MaxFruitlessPages);
        EXPECT_TRUE(builder.lines.isEmpty());
    }
}

TEST_F(LevelsCommandTest, MergesNewLevelsToTheFrontAndLeavesTheFirstThreeOpen)
{
    constexpr int NewLevels = 200;
    // The pack already holds Position(0), which the working list repeats, so merging 201 levels
    // adds only 200 and gives 201 in total.
    WriteStream(Path("Levels.bin"), LevelList{PuzzleRecord(Position(0), 1, 0)});
    WriteWorkingList(0, NewLevels + 1);

    // Locks are drawn at random from the seed, so several seeds are tried to keep one lucky draw
    // from passing the test.
    for (const char* seed : {"1", "2", "3"}) {
        ASSERT_EQ(Run(QString("load-master load-slave merge save-merge-bin --moves 2 --seed ") + seed), 0);
        const LevelList pack = ReadPack(Path("Levels_new.bin"));

        ASSERT_EQ(pack.size(), NewLevels + 1u);
        EXPECT_EQ(LevelPack::FindFault(pack), std::nullopt);
        // New levels go in front with rising numbers, so the pack runs from 200 down to 0.
        EXPECT_EQ(pack.front().LevelNumber, NewLevels);
        EXPECT_EQ(pack.front().LevelType, OtherMedium);
        // The last four are the old level 0 and the first three new ones, 1 to 3, which must stay
        // open.
        EXPECT_TRUE(std::ranges::none_of(std::span(pack).last(4), &LevelData::Lock));
        // About 40% of the new levels get locked: 80 are expected, and 60 to 100 are accepted.
        EXPECT_NEAR(std::ranges::count_if(pack, &LevelData::Lock), NewLevels * 0.4, 20);
    }
}

TEST_F(LevelsCommandTest, LocksOnlyLevelsAboveTheGivenNumber)
{
    WriteWorkingList(0, 60);
    ASSERT_EQ(Run("load-slave set-premium save-bin --above 29 --seed 1"), 0);

    const LevelList levels = ReadPack(Path("Levels_new.bin"));
    // This list runs upwards from 0, so its first 30 levels are numbers 0 to 29, none of them
    // above 29.
    EXPECT_TRUE(std::ranges::none_of(std::span(levels).first(30), &LevelData::Lock));
    EXPECT_TRUE(std::ranges::any_of(levels, &LevelData::Lock));
}

TEST_F(LevelsCommandTest, AddsSolvedLevelsThatThePackLacks)
{
    WriteStream(Path("Levels_old.bin"), LevelList{PuzzleRecord(Position(0), 1, 0), PuzzleRecord(Position(1), 1, 1)});
    // Position 1 is solved but already in the pack, position 2 has no score, and position 4 is
    // both solved and new. Only the last may be added.
    for (const auto& [position, score] : {std::pair{1, 10}, {2, 0}, {4, 10}}) {
        LevelProgress progress;
        progress.LevelData = PuzzleRecord(Position(position), 2, position);
        progress.Score = score;
        File::WriteAllText(Path(QString("Saves/%1.save").arg(position)), progress.ToJson());
    }
    // An unreadable save must be passed over without failing the step.
    File::WriteAllText(Path("Saves/3.save"), "garbage");

    ASSERT_EQ(Run("add-solved --saves " + Path("Saves")), 0) << Errors.str();

    const LevelList pack = ReadPack(Path("Levels.bin"));
    ASSERT_EQ(pack.size(), 3u);
    // The added level goes to the front and takes the next free number of the pack, 2, instead of
    // the 4 that its save carries.
    EXPECT_EQ(std::tuple(pack[0].FEN, pack[0].LevelNumber, pack[0].LevelType), std::tuple(Position(4), 2, OtherMedium));
}

TEST_F(LevelsCommandTest, MakesTheDailyListFromXmlAndReportsAGap)
{
    WriteWorkingList(0, 4);
    ASSERT_EQ(Run("load-slave save-xml daily"), 0) << Errors.str();

    // The second run meets a cut-off file among good ones. It must report that file and return 1,
    // yet still write a list of the other three levels. The search ends at ltemp_4.xml, the first
    // number without a file.
    File::WriteAllText(Path("4/ltemp_2.xml"), "<Level><FEN>");
    EXPECT_EQ(Run("daily"), 1);

    EXPECT_THAT(Errors.str(), HasSubstr("ltemp_2.xml"));
    EXPECT_THAT(Out.str(), HasSubstr((Path("4/ltemp_4.xml") + ": there is no such file").toStdString()));
    const QStringList fens{Position(0), Position(1), Position(3)};
    EXPECT_EQ(Serializer::LoadFromFile<QStringList>(Path("daily.bin")), fens);
    EXPECT_EQ(File::ReadAllText(Path("daily.level")), "[\"" + fens.join("\",\"") + "\"]");
}

TEST_F(LevelsCommandTest, ALevelKeepsTheXmlFormat)
{
    const LevelContainer source("2", "8/8", "6", "3", "-1", "Left <out>", false);
    // The old content is 1700 characters long, so writing must replace the file as a whole; a
    // leftover tail would spoil the comparison of the text below.
    File::WriteAllText(Path("level.xml"), QString("older and longer ").repeated(100));
    const LevelContainer copy(source, Path("level.xml"), true);

    EXPECT_FALSE(source.IsSave);
    EXPECT_TRUE(copy.IsSave);
    EXPECT_EQ((QStringList{copy.PlayerMove, copy.FEN, copy.TimeType, copy.LevelType, copy.PieceColor}),
              (QStringList{"2", "8/8", "6", "3", "-1"}));
    EXPECT_EQ(source.Description, "Left <out>");
    EXPECT_TRUE(copy.Description.isEmpty()) << "a copy leaves the description out";
    EXPECT_TRUE(copy.IsLock);
    // Line breaks and the indentation after them are removed, so the comparison pins the elements,
    // their order and their text, but not the layout.
    EXPECT_EQ(File::ReadAllText(Path("level.xml")).remove(QRegularExpression("\n *")),
              R"(<?xml version="1.0" encoding="UTF-8"?><Level xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema"><Stars><Star1>0</Star1><Star2>0</Star2><Star3>0</Star3>)"
              "</Stars><FEN><StartPosition>8/8</StartPosition></FEN><MathInfo><Players>Player vs A.I.</Players>"
              "<Title>Collections of chess problems</Title><Description></Description></MathInfo><Boost></Boost>"
              "<PlayerMove>2</PlayerMove><TimeType>6</TimeType><TimeToStep>30</TimeToStep><TimeToGame>3600</TimeToGame>"
              "<LevelType>3</LevelType><TimeToStrength>3</TimeToStrength><PieceColor>-1</PieceColor>"
              "<WaitMove>1</WaitMove><Lock>true</Lock></Level>");
    EXPECT_EQ(Level::FromXml(copy.XML), copy.Level);
    EXPECT_EQ(Level::FromXml(source.Level.ToXml()), source.Level);
}
