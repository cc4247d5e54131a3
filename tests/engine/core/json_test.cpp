/*
 * Pins down which texts Json::Parse accepts, what it reports for the ones it refuses, and how Dump
 * writes a value back. Texts that should parse mostly go through MustParse, while the malformed
 * ones call Json::Parse directly because they need the empty result and the error text. Many
 * checks compare the dumped text instead of single members, so they also hold the order of
 * members, the kind of each number and the escapes in strings.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mortwake {
namespace {

// A failed parse is recorded with the parser's message, and the caller then gets a default Json.
// It has to be EXPECT_TRUE: the ASSERT macros return without a value, which a function returning
// Json can't do.
Json MustParse(std::string_view text) {
    std::string error;
    std::optional<Json> json = Json::Parse(text, &error);
    EXPECT_TRUE(json) << text << ": " << error;
    return json.value_or(Json());
}

TEST(Json, KeepsKindsApart) {
    Json json = MustParse(R"({"n": null, "b": false, "i": 3, "f": 3.0, "s": "3", "a": [], "o": {}})");
    ASSERT_TRUE(json.IsObject());
    EXPECT_TRUE(json["n"].IsNull());
    EXPECT_TRUE(json["b"].IsBool());
    EXPECT_TRUE(json["i"].IsInt());
    EXPECT_TRUE(json["f"].IsFloat());
    EXPECT_TRUE(json["s"].IsString());
    EXPECT_TRUE(json["a"].IsArray());
    EXPECT_TRUE(json["o"].IsObject());
    // The integer 3 and the float 3.0 are unequal by kind though equal in value, and the dump
    // keeps the ".0" so that the kind survives being written and read again.
    EXPECT_FALSE(json["i"] == json["f"]);
    EXPECT_EQ(R"({"n":null,"b":false,"i":3,"f":3.0,"s":"3","a":[],"o":{}})", json.Dump());
}

TEST(Json, AcceptsCommentsAndTrailingCommas) {
    Json json = MustParse(R"(// a template
    {
      "extends": "UI/Kit/Popup", /* inline */ "list": [1, 2, 3,],
      "url": "http://x//y", // the slashes in a string are not a comment
    })");
    EXPECT_EQ("UI/Kit/Popup", json["extends"].AsString());
    EXPECT_EQ(3u, json["list"].Size());
    EXPECT_EQ("http://x//y", json["url"].AsString());
    // The three leading bytes are the UTF-8 byte order mark, which has to be skipped before the
    // first token.
    EXPECT_EQ(2, MustParse("\xEF\xBB\xBF{\"a\": 2}")["a"].AsInt());
}

TEST(Json, MalformedInputYieldsNothingWithThePlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    for (const Case& c : {
             Case{"", "line 1, column 1"},
             Case{"{\"a\": 1,\n \"b\" 2}", "line 2, column 6"},
             Case{"[1, 2", "line 1, column 6"},
             Case{"{\"a\": tru}", "line 1, column 7"},
             Case{"\"abc", "line 1, column 5"},
             Case{"[1] 2", "line 1, column 5"},
             Case{"/* open", "line 1, column 1"},
             Case{"[01]", "line 1, column 3"},
             Case{"[1.]", "line 1, column 2"},
             Case{"[-]", "line 1, column 2"},
             Case{"{a: 1}", "line 1, column 2"},
             Case{"[,]", "line 1, column 2"},
             Case{"[1,,2]", "line 1, column 4"},
             Case{"\"\\x\"", "line 1, column 2"},
             Case{"\"\\ud800\"", "line 1, column 2"},
             Case{"\"a\nb\"", "line 1, column 3"},
             Case{"nullx", "line 1, column 1"},
         }) {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, &error)) << c.text;
        // Only the start of the message is compared, so the wording after the place is free to
        // change.
        EXPECT_TRUE(error.starts_with(c.where)) << c.text << " -> " << error;
    }
}

TEST(Json, DeepNestingIsRefusedNotACrash) {
    // Parsing that recursed without a limit could run out of stack on this input. The depth limit
    // may lie anywhere that admits 100 levels and refuses 100000.
    std::string deep(100000, '[');
    EXPECT_FALSE(Json::Parse(deep));
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(Json::Parse(fine));
}

TEST(Json, NumbersRoundTrip) {
    struct Case {
        const char* text;
        const char* dumped;
    };
    // The dumped text must give back the same value and kind. 1e999 is beyond the range of a
    // double yet dumps as a number that reads back alike, and 1e-999 falls to zero but stays a
    // float, hence "0.0".
    for (const Case& c : {
             Case{"9007199254740993", "9007199254740993"},  // a 64-bit id that a double would change
             Case{"-9223372036854775808", "-9223372036854775808"},
             Case{"18446744073709551616", "18446744073709551616.0"},  // beyond 64 bits: the nearest double
             Case{"0.1", "0.1"},
             Case{"280.0", "280.0"},
             Case{"1e-7", "1e-07"},
             Case{"-0.0", "-0.0"},
             Case{"1e999", "1e999"},
             Case{"-1e999", "-1e999"},
             Case{"1e-999", "0.0"},
         }) {
        EXPECT_EQ(c.dumped, MustParse(c.text).Dump()) << c.text;
    }
    // Widened to a double, 0.1f is about 0.10000000149, so the short text shows that a float is
    // written with a float's digits.
    EXPECT_EQ("0.1", Json(0.1f).Dump());
    // JSON has no way to write NaN, so it becomes null.
    EXPECT_EQ("null", Json(std::nan("")).Dump());
}

TEST(Json, StringsEscapeAndHoldJsonText) {
    Json inner = MustParse(R"({"k": "v\"", "list": [1]})");
    Json outer = Json::MakeObject();
    // The payload is JSON text held as a string, so its quotes and its backslash are escaped a
    // second time and must come back intact after one parse.
    outer.Set("payload", inner.Dump());
    outer.Set("text", "tab\there \u00e9 \xe4\xb8\xad \x01");
    std::string dumped = outer.Dump();
    Json back = MustParse(dumped);
    EXPECT_EQ(outer, back);
    EXPECT_EQ(inner, MustParse(back["payload"].AsString()));
    // The two escapes form one surrogate pair, U+1F600, which must become a single four-byte UTF-8
    // sequence.
    EXPECT_EQ("\xF0\x9F\x98\x80", MustParse(R"("\ud83d\ude00")").AsString());
    EXPECT_NE(std::string::npos, dumped.find("\\u0001"));
}

TEST(Json, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    Json json;
    // Writing a member turns a default Json into an object.
    json["zeta"] = 1;
    json["alpha"] = 2;
    json["mid"] = Json::MakeArray();
    json["mid"].Append("x");
    json.Set("zeta", 3);
    EXPECT_EQ(R"({"zeta":3,"alpha":2,"mid":["x"]})", json.Dump());
    EXPECT_EQ("{\n  \"zeta\": 3,\n  \"alpha\": 2,\n  \"mid\": [\n    \"x\"\n  ]\n}", json.Dump(2));
    EXPECT_TRUE(json.Erase("alpha"));
    EXPECT_FALSE(json.Erase("alpha"));
    EXPECT_EQ(R"({"zeta":3,"mid":["x"]})", json.Dump());
    // A repeated member in the text keeps its first place and its last value, in small and large objects.
    EXPECT_EQ(R"({"a":3,"b":2})", MustParse(R"({"a": 1, "b": 2, "a": 3})").Dump());
    // The text holds k0 to k39, then k3 and k39 again, then "new": 43 members written, two of them
    // repeats, so 41 remain and k3 is still at index 3.
    std::string large = "{";
    for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    Json table = MustParse(large + "\"k3\": -3, \"k39\": -39, \"new\": 1}");
    EXPECT_EQ(41u, table.Size());
    EXPECT_EQ(-3, table.Members()[3].second.AsInt());
    EXPECT_EQ(-39, table["k39"].AsInt());
    EXPECT_EQ("new", table.Members().back().first);
}

TEST(Json, AccessorsFallBackOnTheWrongKind) {
    Json json = MustParse(R"({"f": 2.9, "i": 7, "s": "x", "big": 1e30})");
    // A float is cut towards zero, 2.9 to 2, and one too large for 64 bits stops at INT64_MAX. The
    // fallback argument is used when the value is no number.
    EXPECT_EQ(2, json["f"].AsInt());
    EXPECT_DOUBLE_EQ(7.0, json["i"].AsFloat());
    EXPECT_EQ(5, json["s"].AsInt(5));
    EXPECT_EQ(INT64_MAX, json["big"].AsInt());
    EXPECT_EQ("", json["i"].AsString());
    // Through a const reference a lookup can't add the member, so a missing one reads as null and
    // the lookups can be chained.
    const Json& constant = json;
    EXPECT_TRUE(constant["missing"]["deeper"][3].IsNull());
    EXPECT_EQ(nullptr, constant.Find("missing"));
    EXPECT_TRUE(constant[size_t{9}].IsNull());
    EXPECT_THROW(json["i"][size_t{0}] = 1, std::out_of_range);
}

}  // namespace
}  // namespace mortwake
