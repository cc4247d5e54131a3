/*
 * Checks number formatting, positional formatting, strict parsing, splitting and UTF-8 decoding.
 * The tables pair an input with its exact result, and parse failures are expected as an empty
 * optional, so a real zero or false can't be mistaken for one.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mortwake {
namespace {

TEST(Text, FloatTextIsShortWithSevenDigitsAtMost) {
    struct Case {
        float value;
        const char* text;
    };
    float inf = std::numeric_limits<float>::infinity();
    // Seven significant digits are kept and trailing zeros dropped, so 0.1f + 0.2f reads 0.3.
    // Seven whole digits are still written plainly, while 12345678 has eight and becomes
    // 1.234568E+07. Small values such as 1E-05 take an exponent too.
    for (const Case& c : {Case{280, "280"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"}, Case{1.0f / 3, "0.3333333"},
                          Case{3.14159265f, "3.141593"}, Case{100000, "100000"}, Case{1234567, "1234567"},
                          Case{12345678, "1.234568E+07"}, Case{1e-5f, "1E-05"}, Case{1.5e-6f, "1.5E-06"},
                          Case{0.1f + 0.2f, "0.3"}, Case{0, "0"}, Case{-0.0f, "-0"}, Case{9.999999e-5f, "9.999999E-05"},
                          Case{std::nanf(""), "NaN"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"}}) {
        EXPECT_EQ(c.text, text::FloatText(c.value)) << c.text;
    }
    // A double gets as many digits as it needs to read back exactly, here 17. Fifteen whole digits
    // stay plain, and 1e15, with sixteen, switches to an exponent.
    EXPECT_EQ("0.30000000000000004", text::DoubleText(0.1 + 0.2));
    EXPECT_EQ("123456789012345", text::DoubleText(123456789012345.0));
    EXPECT_EQ("1E+15", text::DoubleText(1e15));
}

TEST(Text, FormatFillsPositions) {
    EXPECT_EQ("3 of 10", text::Format("{0} of {1}", 3, 10));
    EXPECT_EQ("10 before 3, 10 again", text::Format("{1} before {0}, {1} again", 3, 10));
    EXPECT_EQ("x=0.5 ok=True name=Bo", text::Format("x={0} ok={1} name={2}", 0.5f, true, "Bo"));
    // Doubled braces give single ones. A position without an argument, a name in braces and a lone
    // brace stay as written instead of failing.
    EXPECT_EQ("{braces} {2} {x} {", text::Format("{{braces}} {2} {x} {", 1));
    EXPECT_EQ("7", text::Format("{0:D2}", 7));  // a format after ':' is not applied
    EXPECT_EQ("at (1, 2.5, -3) in (1, 0, 0, 0.5)",
              text::Format("at {0} in {1}", Vec3(1, 2.5f, -3), Color(1, 0, 0, 0.5f)));
}

TEST(Text, ParseIsStrictAndLocaleFree) {
    struct IntCase {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around the number and one sign are allowed, and the whole remaining text must be
    // digits. 2147483648 is one above INT32_MAX and gives nothing rather than wrapping round.
    for (const IntCase& c : {IntCase{"42", 42}, IntCase{"  -7 ", -7}, IntCase{"+3", 3},
                             IntCase{"2147483647", INT32_MAX}, IntCase{"-2147483648", INT32_MIN},
                             IntCase{"2147483648", std::nullopt}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
                             IntCase{"4 2", std::nullopt}, IntCase{"1.0", std::nullopt}, IntCase{"0x10", std::nullopt},
                             IntCase{"+-1", std::nullopt}, IntCase{"-", std::nullopt}, IntCase{"12a", std::nullopt}}) {
        EXPECT_EQ(c.value, text::ParseInt(c.text)) << "'" << c.text << "'";
    }
    struct FloatCase {
        const char* text;
        std::optional<float> value;
    };
    for (const FloatCase& c :
         {FloatCase{"1.5", 1.5f}, FloatCase{" -0.25 ", -0.25f}, FloatCase{"+2e3", 2000.0f}, FloatCase{"3", 3.0f},
          FloatCase{"1,5", std::nullopt}, FloatCase{"", std::nullopt}, FloatCase{"1.5f", std::nullopt}}) {
        EXPECT_EQ(c.value, text::ParseFloat(c.text)) << "'" << c.text << "'";
    }
    // Unlike an integer that is too large, a float beyond the range is accepted and becomes
    // infinity.
    EXPECT_TRUE(std::isinf(*text::ParseFloat("1e99")));
    EXPECT_EQ(true, text::ParseBool(" True"));
    EXPECT_EQ(false, text::ParseBool("0"));
    EXPECT_EQ(std::nullopt, text::ParseBool("yes"));
    EXPECT_STREQ("False", text::BoolText(false));
}

TEST(Text, SplitJoinTrim) {
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), text::Split("a,,b", ","));
    // The last argument drops empty pieces.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), text::Split("a,,b", ",", true));
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), text::Split("x::y", "::"));
    // Empty text still gives one piece, an empty one.
    EXPECT_EQ((std::vector<std::string>{""}), text::Split("", ","));
    EXPECT_EQ("a, b", text::Join({"a", "b"}, ", "));
    EXPECT_EQ("mid dle", text::Trim("\t mid dle \r\n"));
}

// In the broken sample each bad byte gives its own U+FFFD: one for the cut-off lead byte, two for
// the overlong pair, three for the surrogate and one for 0xFF. That literal is split before the b
// because b is a hex digit and would join the escape.
TEST(Text, Utf8CodePoints) {
    std::string mixed = "A\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80";  // A, e acute, a Chinese character, an emoji
    EXPECT_EQ((std::vector<char32_t>{U'A', 0xE9, 0x4E2D, 0x1F600}), text::CodePoints(mixed));
    EXPECT_EQ(4u, text::CodePointCount(mixed));
    std::string rebuilt;
    for (char32_t code : text::CodePoints(mixed)) text::AppendUtf8(rebuilt, code);
    EXPECT_EQ(mixed, rebuilt);
    // Broken, overlong and surrogate sequences become U+FFFD and decoding goes on.
    EXPECT_EQ((std::vector<char32_t>{0xFFFD, U'b', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}),
              text::CodePoints("\xe4"
                               "b\xc0\xaf\xed\xa0\x80\xff"));
}

}  // namespace
}  // namespace mortwake
