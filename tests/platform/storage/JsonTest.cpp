/*
 * Checks which texts the parser refuses and that Member gives a value only if the requested type
 * can hold it.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

TEST(Json, RefusesMalformedAndTooDeepText)
{
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };

    // "1 2" is two values in one text, and the byte ff never occurs in UTF-8.
    for (const QByteArray& text : QByteArrayList{"", "{", "{a:1}", "1 2", "\"\xff\"", nested(Json::MaxDepth + 1)})
        EXPECT_FALSE(Json::Parse(text)) << text.toStdString();
    EXPECT_TRUE(Json::Parse(nested(Json::MaxDepth)));
    // Brackets inside a text do not count towards the depth, and the escaped quote in front of
    // them must not be taken for its end.
    EXPECT_TRUE(Json::Parse(R"("\")" + QByteArray(1000, '[') + '"'));
}

TEST(Json, AMemberIsReadOnlyAsAKindThatHoldsIt)
{
    const Json::Value object = *Json::Parse(R"({"n":-7,"big":2147483648,"real":1.5,"huge":1e300,"text":"é"})");

    EXPECT_EQ(Json::Member<int>(object, "n"), -7);
    EXPECT_EQ(Json::Member<QString>(object, "text"), "é");
    EXPECT_EQ(Json::Member<float>(object, "n"), -7.0F);
    // The number 2147483648 is one above the largest int, and 1.5 is refused, not rounded.
    for (const char* name : {"big", "real", "text", "missing"})
        EXPECT_FALSE(Json::Member<int>(object, name)) << name;
    EXPECT_FALSE(Json::Member<unsigned>(object, "n"));
    EXPECT_FALSE(Json::Member<float>(object, "huge"));
    // Asking an array for a member gives nothing instead of failing.
    EXPECT_FALSE(Json::Member<int>(Json::Value::array(), "n"));
}
