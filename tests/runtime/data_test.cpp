/*
 * Pins down how a Value reads as a number, a whole number and text, and what JSON reading and
 * writing keep, replace or refuse. The Value tests are tables of inputs with their expected
 * readings. The Json tests compare whole maps, so that a key too many or too few fails as well.
 */
#include "runtime/data/json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zingaroo {
namespace {

using std::nullopt;

TEST(Value, IsANumberOnlyIfItSpellsAFiniteOneOfExactSize) {
    const struct {
        Value value;
        std::optional<double> number;
        // Absent for 2.5, which is a number but not a whole one. The limit itself is included:
        // 2^53 passes, while 2^54 is refused even as a number, although a double holds it exactly.
        std::optional<std::int64_t> whole;
    } cases[] = {
        {500, 500, 500},
        {"-12", -12, -12},
        {"2.5", 2.5, nullopt},
        {"1e3", 1000, 1000},
        {0x1p53, 0x1p53, largestExactNumber},
        {0x1p54, nullopt, nullopt},
        {std::nan(""), nullopt, nullopt},
        {"nan", nullopt, nullopt},
        {"-inf", nullopt, nullopt},
        {"1e999", nullopt, nullopt},
        {"12 coins", nullopt, nullopt},
        {"", nullopt, nullopt},
        {true, nullopt, nullopt},
        {{}, nullopt, nullopt},
    };
    for (const auto& [value, number, whole] : cases) {
        EXPECT_EQ(value.number(), number) << value.text();
        EXPECT_EQ(value.wholeNumber(), whole) << value.text();
    }
}

TEST(Value, ReadsAsTextWithoutExponentOrNeedlessDigits) {
    const std::pair<Value, std::string> cases[] = {
        {2, "2"},       {0.1, "0.1"}, {1e15, "1000000000000000"}, {false, "false"},
        {"007", "007"}, {{}, ""},     {Value::Nested{}, ""}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.text(), text);
    // The number nearest to zero is written out in full, so zeros stand before its 5 where an
    // exponent form would have "5e-324".
    EXPECT_THAT(Value(-5e-324).text(), testing::EndsWith("0005"));
}

TEST(Json, EveryKindOfValueSurvivesWritingAndNullIsAbsent) {
    const auto values = readJsonObject(
        R"({"flag": true, "big": 9007199254740991, "xp": 0.30000000000000004, "name": "Zo\u00eb\n",
            "list": [1, {"a": null}], "nothing": null})");
    ASSERT_TRUE(values);
    // The null member is gone, but the null inside the list stays, because nested values are kept
    // as compact JSON text.
    const Values::Map expected = {{"flag", true},
                                  {"big", largestExactNumber - 1},
                                  {"xp", 0.1 + 0.2},
                                  {"name", "Zoë\n"},
                                  {"list", Value::Nested{R"([1,{"a":null}])"}}};
    EXPECT_EQ(values->all(), expected);
    EXPECT_EQ(readJsonObject(writeJsonObject(*values)), values);
}

TEST(Json, WritesWholeNumbersPlainAndAlwaysSomethingReadable) {
    Values values;
    values.set("credits", 500);
    values.set("digits", "12");
    // A byte that is no UTF-8 becomes U+FFFD, and a NaN, which JSON cannot express, is absent
    // after reading.
    values.set("broken", "a\xFF");
    values.set("poison", std::nan(""));
    const std::string text = writeJsonObject(values);
    EXPECT_THAT(text, testing::HasSubstr(R"("credits":500,)"));
    const Values::Map expected = {{"credits", 500}, {"digits", "12"}, {"broken", "a\uFFFD"}};
    EXPECT_EQ(readJsonObject(text).value().all(), expected);
}

TEST(Json, ANumberBeyondAnyDoubleSpoilsOnlyItself) {
    // The string holds an escaped quote and the same digits, so mending the number must not reach
    // into strings.
    const auto values = readJsonObject(R"({"big": -1e999, "text": "a \" 1e999", "fine": -2.5e1})");
    ASSERT_TRUE(values);
    EXPECT_EQ((*values)["big"].number(), std::nullopt);
    EXPECT_EQ((*values)["text"].text(), "a \" 1e999");
    EXPECT_EQ((*values)["fine"].number(), -25);
}

TEST(Json, AnythingButOneObjectOfSaneDepthIsUnreadable) {
    // Nesting this deep must be refused without exhausting the stack.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::string_view cases[] = {"", "[]", "5", "<html>", R"({"a": 1)", "{} {}", "{\"a\": \"\xFF\"}", deep};
    for (const std::string_view text : cases)
        EXPECT_FALSE(readJsonObject(text)) << text.substr(0, 20);
}

} // namespace
} // namespace zingaroo
