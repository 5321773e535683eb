/*
 * Checks the binary formats of the level pack and the daily list, the checks a pack must pass
 * before use, and the values derived from them. Reading fails in two ways that callers must tell
 * apart: a stream of another type throws Nrbf::Error, while a stream without content gives
 * nullopt. FindFault then judges what was read, and nullopt means that it found nothing wrong.
 */
#include "data/DataRoom.h"
#include "data/levels/LevelResult.h"
#include "platform/nrbf/Collections.h"
#include "platform/nrbf/Samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using enum LevelTargetEnum;

TEST(LevelPack, ReadsAStockFormattersPackAndWritesTheSameBytes)
{
    const std::string sample = NrbfSample("Levels.bin");
    const LevelList levels = Serializer::LoadFromStream<LevelList>(sample).value();

    ASSERT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels[0].Lock);
    EXPECT_EQ(levels[1].Title, "Мат");
    EXPECT_EQ(levels[1].Stars, (std::array{300, 200, 100}));
    EXPECT_EQ(levels[1].GetColorAIPiece(), 1);
    EXPECT_EQ(levels[2].TimeType, TimeType::UnLimit);
    EXPECT_EQ(LevelPack::FindFault(levels), std::nullopt);

    // The sample's list has room to spare, which ours leaves out.
    Nrbf::Graph graph;
    const auto records = Nrbf::ListItems(NrbfFormat<LevelList>::Write(graph, levels));
    // The item type's name and library are taken from a written record, so that the rebuilt list
    // names the same class as its items. Its capacity becomes 8 although it holds three levels.
    const Nrbf::Class& type = records[0].ClassOf();
    graph.Root = MakeList(graph, Nrbf::Type::Class(type.Name, type.Library), {records.begin(), records.end()}, 8);
    EXPECT_EQ(Nrbf::Write(graph), sample);
}

TEST(LevelPack, IsNotMistakenForAnotherFile)
{
    EXPECT_EQ(Serializer::LoadFromStream<QStringList>(NrbfSample("daily.bin")),
              (QStringList{"", WhiteMateFen, BlackMateFen, WhiteMateFen}));
    EXPECT_THROW(Serializer::LoadFromStream<LevelList>(NrbfSample("daily.bin")), Nrbf::Error);
    EXPECT_THROW(Serializer::LoadFromStream<QStringList>(NrbfSample("Levels.bin")), Nrbf::Error);
    EXPECT_THROW(Serializer::LoadFromStream<LevelList>(NrbfSample("localization.bin")), Nrbf::Error);
    // Reading by file name does not throw for a missing file: it logs the path and gives nullopt.
    EXPECT_EQ(Serializer::LoadFromStream<LevelList>(Nrbf::Write({})), std::nullopt);
    // Not thrown, but in the error log, which the tests count as a failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Serializer::LoadFromFile<LevelList>("/no/such/file"), std::nullopt),
                            "Cannot read /no/such/file");
}

TEST(LevelPack, CheckFindsWhatTheGameCouldNotRelyOn)
{
    // Each entry breaks one rule in a sound pack of three, numbered 0 to 2: 0 is then a duplicate,
    // 3 lies past the end and -1 below the start. The last position has a white king but no black
    // one.
    const std::function<void(LevelList&)> damages[] = {
        [](LevelList& pack) { pack.clear(); },
        [](LevelList& pack) { pack[1].LevelNumber = 0; },
        [](LevelList& pack) { pack[1].LevelNumber = 3; },
        [](LevelList& pack) { pack[1].LevelNumber = -1; },
        [](LevelList& pack) { pack[2].LevelType = LevelTargetEnum{7}; },
        [](LevelList& pack) { pack[2].TimeType = TimeType{-1}; },
        [](LevelList& pack) { pack[2].PieceColor = 0; },
        [](LevelList& pack) { pack[2].FEN = "8/8/8/8/8/8/8/K7 w - - 0 1"; },
    };
    for (const auto& damage : damages) {
        LevelList pack = MakePack(3);
        damage(pack);
        // The difference of the two addresses is the index of the damage, which works because the
        // loop variable is a reference into the array.
        EXPECT_NE(LevelPack::FindFault(pack), std::nullopt) << &damage - damages;
    }

    QStringList year(367, WhiteMateFen);
    // Entry 0 belongs to no day and may hold anything, but entries up to 366 must be there and
    // hold a position.
    year[0] = "filler";
    EXPECT_EQ(LevelPack::FindFault(year), std::nullopt);
    EXPECT_NE(LevelPack::FindFault(year.first(366)), std::nullopt);
    year[366] = "";
    EXPECT_NE(LevelPack::FindFault(year), std::nullopt);
}

TEST(LevelResult, ScoresInTensByCategory)
{
    // Day 1 has two score rewards and the first counts: 55, cut to tens, gives 50. Day 2 rewards
    // coins and day 4 nothing, so both keep the plain 40. Day 3's 7 would be cut to 0 but gives
    // 10, the lowest score in the table.
    const CalendarConfig calendar[] = {{1, CalendarConfig::ScoreReward, 55},
                                       {1, CalendarConfig::ScoreReward, 900},
                                       {2, CalendarConfig::CoinsReward, 500},
                                       {3, CalendarConfig::ScoreReward, 7}};
    const struct
    {
        LevelTargetEnum Type;
        int Pieces, Moves, Day, Score;
    } cases[] = {
        {OtherLight, 8, 3, 1, 20}, {OtherMedium, 2, 1, 1, 10}, {OtherMedium, 12, 2, 1, 40},
        {OtherHard, 5, 2, 1, 30},  {Undefined, 32, 9, 1, 10},  {Free, 32, 10, 1, 320},
        {Custom, 4, 0, 1, 10},     {Daily, 8, 5, 1, 50},       {Daily, 8, 5, 2, 40},
        {Daily, 8, 5, 3, 10},      {Daily, 8, 5, 4, 40},       {OtherHard, 32, 2'000'000'000, 1, 2'147'483'640}};
    for (const auto& [type, pieces, moves, day, score] : cases) {
        const LevelResult result(true, pieces, {.PlayerMove = moves, .LevelType = type}, calendar, day);
        EXPECT_EQ(result.GetScore(), score) << "category " << qToUnderlying(type) << ", day " << day;
    }
    EXPECT_THROW(LevelResult(true, 8, {.LevelType = LevelTargetEnum{7}}), std::out_of_range);
}

TEST(DailyData, IsIndexedByTheDayOfTheYear)
{
    const DailyData daily{{"filler", "first", "second"}};
    // January 2 is day 2 and reads entry 2. January 3 lies past the end and throws.
    EXPECT_EQ(daily.GetDailyLevel({2026, 1, 2}), "second");
    EXPECT_THROW(daily.GetDailyLevel({2026, 1, 3}), std::out_of_range);
}
