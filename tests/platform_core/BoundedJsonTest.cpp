/*
 * Checks that JSON text is measured for nesting depth and turned away when it goes deeper than the
 * given limit, with a discarded value as the parser's answer.
 */
#include "platform/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NestingCase {
    const char* label;
    std::string text;
    bool within; // at a limit of 3
};

TEST(BoundedJson, CountsOnlyBracketsOutsideStrings) {
    // Objects and arrays count alike, so the first text is exactly 3 deep. A closing bracket takes
    // its level off again, which keeps siblings from adding up.
    const NestingCase cases[] = {
        {"at the limit", R"({"a": [[1]]})", true},
        {"one too deep", R"({"a": [[[1]]]})", false},
        {"siblings do not add up", R"([[[1]], [[2]], {"b": [3]}])", true},
        {"brackets inside a string", R"(["[[[[{{{{"])", true},
        {"an escaped quote keeps the string open", R"(["\"[[[["])", true},
        {"an escaped backslash closes it", R"(["\\", [[[1]]]])", false},
        {"empty text", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::jsonNestingWithin(c.text, 3), c.within) << c.label;
}

TEST(BoundedJson, TooDeepOrBrokenTextGivesADiscardedValue) {
    EXPECT_TRUE(platform::parseBoundedJson("[[[[1]]]]", 3).is_discarded());
    // This text is within the limit but ends early.
    EXPECT_TRUE(platform::parseBoundedJson("{\"a\": ", 3).is_discarded());
    const auto ok = platform::parseBoundedJson(R"({"a": [[1]]})", 3);
    ASSERT_TRUE(ok.is_object());
    EXPECT_EQ(ok["a"][0][0], 1);
}

} // namespace
