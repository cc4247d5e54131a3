/*
 * Builds small WAV files in memory and checks how AudioClip decodes them, refuses them, and loads
 * them by resource path. Put writes the numbers, Wave wraps samples in a header, and Bytes passes
 * the result to Decode.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// Writes the lowest byte first, as WAV requires: 0x7fff in two bytes becomes ff 7f. Bits above the
// given size are dropped.
void Put(std::string& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string Wave(int channels, int rate, int bits, std::string data) {
    std::string out = "RIFF";
    // The header is 44 bytes, and this size leaves out the first 8, hence 36 plus the data.
    Put(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    // Format 1 is plain PCM.
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * bits / 8, 4);
    // Bytes in one frame: 4 for 16-bit stereo.
    Put(out, channels * bits / 8, 2);
    Put(out, bits, 2);
    out += "data";
    Put(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// A view without a copy, so the string must outlive its use; a temporary lasts until the end of
// the full call to Decode.
std::span<const std::byte> Bytes(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

TEST(AudioClip, DecodesPcmWaves) {
    std::string sixteen;
    Put(sixteen, 0x7fff, 2);
    Put(sixteen, 0x8000, 2);
    Put(sixteen, 0, 2);
    Put(sixteen, 1, 2);
    auto stereo = AudioClip::Decode(Bytes(Wave(2, 22050, 16, sixteen)), "a");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(2, stereo->Channels());
    // Four samples over two channels make two frames.
    EXPECT_EQ(2u, stereo->FrameCount());
    EXPECT_EQ(-32768, stereo->Samples()[1]);
    EXPECT_FLOAT_EQ(2.0f / 22050, stereo->Length());

    // The length is given because the data ends in a zero byte. Eight-bit samples are unsigned
    // around 0x80, so 0x80 decodes to 0 and 0x00 to the lowest value.
    auto eight = AudioClip::Decode(Bytes(Wave(1, 8000, 8, std::string("\x80\xff\x00", 3))), "b");
    ASSERT_TRUE(eight);
    EXPECT_EQ(0, eight->Samples()[0]);
    EXPECT_EQ(-32768, eight->Samples()[2]);
}

TEST(AudioClip, RefusesDamagedFilesWithAReason) {
    std::string truncated = Wave(1, 8000, 16, std::string(100, '\0'));
    // Leaves 16 bytes of sound after the header, which still promises 100.
    truncated.resize(60);
    for (const std::string& bytes : {truncated, std::string("not a sound at all"), Wave(3, 8000, 16, "ab"),
                                     Wave(1, 8000, 24, "abc"), std::string("OggS garbage")}) {
        // Fresh for each case, so an earlier message cannot stand in for a missing one.
        std::string error;
        EXPECT_FALSE(AudioClip::Decode(Bytes(bytes), "x", &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClip, LoadsByResourcePath) {
    testing::TempFolder folder;
    Files::SetResourceBase(folder.Path());
    std::string samples;
    Put(samples, 1000, 2);
    folder.Write("Resources/Sounds/Beep.wav", Wave(1, 8000, 16, samples));
    folder.Write("Resources/Sounds/Broken.wav", "RIFF....WAVE");
    Resources::ClearCache();
    auto beep = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(1000, beep->Samples()[0]);
    // A broken file and a missing one both come back as null.
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Broken"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Missing"));
}

}  // namespace
}  // namespace mortwake
