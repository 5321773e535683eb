/*
 * Checks the parser for hand-written JSON by comparing its result with strict JSON, by the inputs
 * it must refuse, and by reading whole numbers from members.
 */
#include "services/config/LenientJson.h"

#include <gtest/gtest.h>

TEST(LenientJson, ReadsWhatPeopleWriteByHand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{level:[5, 15 ,25]}", R"({"level":[5,15,25]})"},
        {"[{day:0, type : -1}]] ", R"([{"day":0,"type":-1}])"},
        {R"({a:'it\'s "b:" ,]', "c\\":true,})", R"({"a":"it's \"b:\" ,]","c\\":true})"},
        {"[1.5e+3, null]", "[1500.0,null]"},
    };
    for (const auto& [text, strict] : cases)
        EXPECT_EQ(LenientJson::Parse(text).value_or("refused").dump(), strict);
}

TEST(LenientJson, RefusesTheRest)
{
    for (const char* text : {"", "]", "word", "{a:b}", "[1", "[1}", "[1] 2", "'open", "\"\\", "[1e999]"}) {
        QString error;
        EXPECT_FALSE(LenientJson::Parse(text, &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
    QString error;
    // The brackets are balanced, so the depth limit is the one reason left to refuse them.
    EXPECT_FALSE(LenientJson::Parse(QString(100'000, '[') + QString(100'000, ']'), &error));
    EXPECT_EQ(error, "brackets nested deeper than 64");
}

TEST(LenientJson, TakesOnlyWholeNumbersThatFit)
{
    // Names match whatever their case, as Count does for count. 4294967297 is 2^32 + 1 and would
    // wrap to 1 in 32 bits, so 0 shows that it was refused.
    const auto object = *LenientJson::Parse("{Count:3, text:'4', real:1.5, huge:4294967297}");

    EXPECT_EQ(LenientJson::IntMember(object, "count"), 3);
    EXPECT_EQ(LenientJson::IntMember(object, "text"), 4);
    for (const char* name : {"real", "huge", "absent"})
        EXPECT_EQ(LenientJson::IntMember(object, name), 0) << name;
    EXPECT_EQ(LenientJson::IntMember(7, "count"), 0);
}
