/*
 * Checks that RichText::Parse turns tagged text into one styled character for each visible code,
 * and that DecodeUtf8 replaces bad bytes instead of dropping them. The tests compare the codes
 * through Codes first and then the colour or size of single characters, so a misread tag shows up
 * either as stray text or as a wrong style.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

std::u32string Codes(const std::vector<StyledChar>& chars) {
    std::u32string codes;
    for (const StyledChar& c : chars) codes.push_back(c.code);
    return codes;
}

TEST(RichText, ColourAndSizeTagsNestAndClose) {
    const Color white = Color::White();
    const auto chars =
        RichText::Parse("a<color=red>b<size=32>c</size><color=#00ff0080>d</color>e</color>f", white, 20, true);
    ASSERT_EQ(Codes(chars), U"abcdef");
    EXPECT_EQ(chars[0].color, white);
    EXPECT_EQ(chars[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(chars[2].size, 32);
    EXPECT_EQ(chars[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(chars[3].size, 20);
    // In the eight-digit form alpha comes last: 80 is 128, hence 128 / 255.
    EXPECT_EQ(chars[3].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(chars[4].color, Color::Hex(0xff0000));
    EXPECT_EQ(chars[5].color, white);
}

TEST(RichText, WhatIsNotAWellFormedTagStaysAsText) {
    for (const char* text : {"<b>x</b>", "1 < 2", "<color=nope>x", "<size=-3>x", "<size=abc>x", "<color=#12345>x"}) {
        const auto chars = RichText::Parse(text, Color::White(), 20, true);
        // Equality with the plain decoding means that a rejected tag keeps all its characters,
        // brackets included.
        EXPECT_EQ(Codes(chars), RichText::DecodeUtf8(text)) << text;
    }
    const auto plain = RichText::Parse("<color=red>x", Color::White(), 20, false);
    EXPECT_EQ(Codes(plain), U"<color=red>x") << "tags are read only when asked";
    // A closing tag with nothing open is swallowed without popping the label's own colour.
    const auto unbalanced = RichText::Parse("</color>x", Color::Black(), 20, true);
    ASSERT_EQ(Codes(unbalanced), U"x");
    EXPECT_EQ(unbalanced[0].color, Color::Black());
}

TEST(RichText, DecodesUtf8AndReplacesWhatIsInvalid) {
    EXPECT_EQ(RichText::DecodeUtf8("a门門😀"), U"a门門😀");
    // The literal is split because "\xffa" would be read as a single hex escape.
    EXPECT_EQ(RichText::DecodeUtf8("\xff"
                                   "a"),
              U"\uFFFDa");
    // One replacement stands for each bad byte, not for each broken sequence: E9 announces three
    // bytes, two are there, and two replacements come out.
    EXPECT_EQ(RichText::DecodeUtf8("\xe9\x97"), U"\uFFFD\uFFFD") << "cut short";
    EXPECT_EQ(RichText::DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD") << "overlong";
    // Decoded by the plain three-byte rule, these bytes would give U+D800.
    EXPECT_EQ(RichText::DecodeUtf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

}  // namespace
}  // namespace mortwake
