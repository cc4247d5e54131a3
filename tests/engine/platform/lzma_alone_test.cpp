/*
 * Unpacks a small stream held in the test and checks that damaged, shortened and empty input is
 * refused with a message.
 */
#include "engine/platform/lzma_alone.h"

#include <gtest/gtest.h>

#include <string>

namespace mortwake {
namespace {

// "Mortwake asset bundle " four times, packed with an unknown length.
const std::vector<uint8_t> kPacked = {0x5d, 0x00, 0x00, 0x80, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0xff, 0x00, 0x26, 0x9b, 0xca, 0x47, 0x70, 0x00, 0x27, 0x62, 0xa3, 0x41,
                                      0x36, 0x4a, 0xc7, 0xd7, 0x12, 0x5f, 0x08, 0x45, 0xbf, 0xc3, 0x95, 0xa0,
                                      0x7b, 0xed, 0x2f, 0x86, 0xd5, 0xd8, 0x5f, 0xff, 0xeb, 0x6c, 0x40, 0x00};

// The stream does not tell its length, so the decoder has to find the end by itself; the result
// must be exactly 88 bytes, four times 22.
TEST(LzmaAlone, UnpacksAStream) {
    auto bytes = LzmaAlone::Decode(kPacked);
    ASSERT_TRUE(bytes);
    std::string text(bytes->begin(), bytes->end());
    std::string expected;
    for (int i = 0; i < 4; ++i) expected += "Mortwake asset bundle ";
    EXPECT_EQ(expected, text);
}

TEST(LzmaAlone, RefusesDamagedAndShortenedStreams) {
    std::vector<uint8_t> damaged = kPacked;
    damaged[0] = 0xff;  // properties no encoder writes
    // Keeps 30 of the 48 bytes: the stream starts well and then breaks off.
    std::vector<uint8_t> shortened(kPacked.begin(), kPacked.begin() + 30);
    // The empty vector covers input with no header at all.
    for (const auto& stream : {damaged, shortened, std::vector<uint8_t>{}}) {
        std::string error;
        EXPECT_FALSE(LzmaAlone::Decode(stream, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace mortwake
