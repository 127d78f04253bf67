/*
 * Holds JSON values, shared texts and configuration reading to their promises. Values go out as
 * text and come back equal, damaged text is refused with a reason, and a save's odd contents are
 * read leniently, with defaults in place of errors. Configuration is the strict counterpart: a
 * wrong value throws at the moment it is read, and the message names the file and the path to the
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Config.h"
#include "platform/Errors.h"
#include "platform/Json.h"

namespace {

TEST(Json, WritesEachKindInItsTextFormAndReadsItBack) {
    // A float is written with the digits a float needs, so 0.1f gives 0.1 and not the longer
    // digits of its double. INT64_MIN keeps all 19 digits, which a double could not. Object
    // members stay in the order given, z before a.
    const std::pair<Json, std::string> cases[] = {
        {3.0, "3"},
        {-0.25, "-0.25"},
        {0.1f, "0.1"},
        {0.0001f, "0.0001"},
        {1e20, "1E+20"},
        {1e-7f, "1E-07"},
        {1773057600.125, "1773057600.125"},
        {INT64_MIN, "-9223372036854775808"},
        {"a\"b\\c\n\x01é数", R"("a\"b\\c\n\u0001é数")"},
        {Json::Object({{"z", true}, {"a", std::vector{1, 2}}, {"m", Json::Object()}}),
         R"({"z":true,"a":[1,2],"m":{}})"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
        EXPECT_TRUE(Json::Parse(text) == value) << text;
    }
}

TEST(Json, NeverWritesTextThatCannotBeRead) {
    // Each byte that is not UTF-8 becomes a replacement character of its own: the two bytes of the
    // cut-off sequence give two.
    EXPECT_EQ(Json("a\xFF-\xE6\x95").ToString(), "\"a\uFFFD-\uFFFD\uFFFD\"");
    EXPECT_THROW(Json(std::nan("")).ToString(), std::invalid_argument);
    // A Json that holds nothing has no text form, so the whole array is refused.
    EXPECT_THROW(Json::Array().Add(Json()).ToString(), std::invalid_argument);
}

TEST(Json, RefusesDamagedTextWithAReason) {
    // 100,000 nested arrays would exhaust the stack of a parser that recursed without a limit. It
    // must fail as ordinary bad text does.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":1", "{} x", "[1e999]", "\"\xFF\"", deep}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Json, ReadsWhateverASaveFileHolds) {
    const Json root =
        *Json::Parse(R"({"n":1,"huge":1e300,"text":"-12","yes":"TRUE","none":null,"list":[null,7],"n":2})");
    // The later of two members with one name wins.
    EXPECT_EQ(root["n"].AsInt(), 2);
    // Six different names less the null one: a null member counts as absent.
    EXPECT_EQ(root.Count(), 5);
    // Numbers too large for the type asked for stop at its limit.
    EXPECT_EQ(root["huge"].AsInt(), INT_MAX);
    EXPECT_TRUE(std::isfinite(root["huge"].AsFloat()));
    EXPECT_EQ(root["text"].AsInt(), -12);
    EXPECT_TRUE(root["yes"].AsBool());
    EXPECT_FALSE(root.Has("none"));
    // A null inside a list keeps its place, so 7 stays at index 1.
    EXPECT_EQ(root["list"][1].AsInt(), 7);
    EXPECT_FALSE(root["list"][2].Exists());
    // A lookup in something absent gives another absent value, so chains need no checks between
    // steps.
    EXPECT_EQ(root["missing"]["deeper"][-1].AsString(), "");
}

/// Verbatim texts are shared, not copied, and texts split into other pieces still compare byte for byte.
TEST(Json, SharesVerbatimTextAndComparesSharedTextsByTheirBytes) {
    const auto day = std::make_shared<const std::string>(R"({"key":"2025-3-9"})");
    Json days = Json::Array();
    days.Add(Json::Verbatim{SharedText(day)}).Add(Json::Verbatim{SharedText(day)});
    const Json root = Json::Object({{"days", days}, {"n", 1}});
    const SharedText shared = root.ToSharedText();
    EXPECT_EQ(shared.ToString(), root.ToString());
    EXPECT_EQ(shared.ToString(), R"({"days":[{"key":"2025-3-9"},{"key":"2025-3-9"}],"n":1})");
    // Compares pointers, not characters: the very string object of day must appear twice among the
    // pieces.
    EXPECT_EQ(std::ranges::count(shared.Pieces(), day), 2);

    const auto split = [](std::initializer_list<std::string> pieces) {
        SharedText text;
        for (const std::string& piece : pieces) text.Append(piece);
        return text;
    };
    // The pieces break at different places and one is empty, yet both spell abcde.
    EXPECT_TRUE(split({"ab", "", "cde"}) == split({"a", "bcd", "e"}));
    EXPECT_TRUE(split({}) == SharedText(""));
    EXPECT_FALSE(split({"ab", "cde"}) == split({"a", "bcX", "e"}));
    EXPECT_FALSE(split({"ab", "cde"}) == split({"ab", "cd"}));
    EXPECT_FALSE(split({"ab", "cd"}) == split({"a", "bc"}));
    // Appending to a copy must leave the original as it was, which the last line confirms.
    SharedText same = shared;
    same.Append("x");
    EXPECT_FALSE(same == shared);
    EXPECT_TRUE(shared == SharedText(shared.ToString()));
}

TEST(Config, NamesTheFileAndThePlaceOfAMistake) {
    const Config config = Config::Parse(R"({"level":{"curve":[1,2.5]},"kind":"odd"})", "a.json");
    // Runs one read and returns the message of its FatalError, so each mistake below can be
    // checked as a plain text.
    const auto errorOf = [](auto read) -> std::string {
        try {
            read();
        } catch (const platform::FatalError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(errorOf([&] { config["level"]["curve"].Ints(); }), "a.json: level.curve[1] must be a whole number");
    EXPECT_EQ(errorOf([&] { config["level"]["top"]; }), "a.json: level.top is missing");
    // The first item is 1, below the lowest value allowed here.
    EXPECT_EQ(errorOf([&] { config["level"]["curve"].Items(2)[0].Int(2, 5); }),
              "a.json: level.curve[0] must be from 2 to 5");
    EXPECT_EQ(errorOf([&] { config["kind"].OneOf({"even"}); }), "a.json: kind must be one of even, not \"odd\"");
    // The answer is the position in the list of choices, counted from 0.
    EXPECT_EQ(config["kind"].OneOf({"even", "odd"}), 1);
}

}  // namespace
