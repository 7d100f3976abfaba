#include "base/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace tarrowind {

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings)
{
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": [1, {"b": 2}]})", true},         // three levels
        {R"({"a": [1, {"b": [2]}]})", false},      // four
        {R"({"a": "[[[[[[[["})", true},            // inside a string
        {R"({"a": "\"[[[[", "b": 1})", true},      // past an escaped quote
        {R"({"a": "\\", "b": [[[[1]]]]})", false}, // an escaped backslash ends the string
        {R"(]]]]]][[[[)", false},                  // stray closers buy nothing
        {"", true},
    };
    for (const auto& [text, within] : cases)
        EXPECT_EQ(jsonNestsWithin(text, 3), within) << text;
}

TEST(JsonDepth, TheDefaultBoundRefusesWhatOnlyAnAttackerWouldNest)
{
    EXPECT_TRUE(jsonNestsWithin(std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']')));
    EXPECT_FALSE(jsonNestsWithin(std::string(2'000'000, '[')));
}

} // namespace tarrowind
