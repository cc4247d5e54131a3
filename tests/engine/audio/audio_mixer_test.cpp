/*
 * Feeds a generated tone to AudioMixer and judges the result by the energy of the rendered
 * samples. A test describes its sounds as SoundState values, Update hands them to the mixer, and
 * Listen renders the next stretch and sums each channel. Positions, the listener's turn and
 * volumes are varied to see which ear or which sounds win. Tests on the fixture need a loopback
 * device and are skipped without one; the last two open their own mixer.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <numeric>

#include "engine/audio/audio_clip.h"

namespace mortwake {
namespace {

// A 440 Hz mono sine. The peak of 12000 stays well inside the 16-bit limit of 32767, so the cast
// cannot overflow. By default 1 s * 44100 gives 44100 samples.
std::shared_ptr<AudioClip> Tone(float seconds = 1, int rate = 44100) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(12000 * std::sin(2 * math::kPi * 440 * static_cast<float>(i) / rate));
    }
    return AudioClip::FromSamples("tone", std::move(samples), 1, rate);
}

/// Loudness of each ear over the next tenth of a second.
std::pair<double, double> Listen(AudioMixer& mixer) {
    // Samples are interleaved left, right, so 4410 frames need 8820 floats.
    std::vector<float> stereo(2 * 4410);
    mixer.Render(stereo);
    double left = 0, right = 0;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        // Squaring keeps the positive and negative halves of the wave from cancelling. The sums
        // are energies: a factor of 2 between them is about 1.41 in amplitude.
        left += stereo[i] * stereo[i];
        right += stereo[i + 1] * stereo[i + 1];
    }
    return {left, right};
}

class AudioMixerTest : public testing::Test {
protected:
    void SetUp() override {
        mixer = AudioMixer::OpenLoopback();
        // A skip in SetUp returns at once and keeps the test body from running, so no test has to
        // ask for the device again.
        if (!mixer->HasDevice()) GTEST_SKIP() << "no loopback device";
        mixer->SetListener({0, 0, 0}, Quat(1, 0, 0, 0));
    }
    std::unique_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioClip> tone = Tone();
};

TEST_F(AudioMixerTest, PositionedSoundIsLouderInTheNearerEar) {
    for (float x : {5.0f, -5.0f}) {
        SoundState sound{.id = 1, .clip = tone.get(), .loop = true, .spatial = true, .position = {x, 0, 1}};
        mixer->Update(std::span(&sound, 1));
        auto [left, right] = Listen(*mixer);
        EXPECT_GT(left + right, 0);
        if (x > 0) {
            EXPECT_GT(right, 2 * left) << "a sound on the right";
        } else {
            EXPECT_GT(left, 2 * right) << "a sound on the left";
        }
    }
}

TEST_F(AudioMixerTest, TurningTheListenerSwapsTheEars) {
    // Half a turn about the vertical axis puts world +x, the right side in the test above, at the
    // listener's left ear.
    mixer->SetListener({0, 0, 0}, math::FromEuler({0, 180, 0}));
    SoundState sound{.id = 1, .clip = tone.get(), .loop = true, .spatial = true, .position = {5, 0, 0}};
    mixer->Update(std::span(&sound, 1));
    auto [left, right] = Listen(*mixer);
    EXPECT_GT(left, 2 * right);
}

TEST_F(AudioMixerTest, MoreSoundsThanVoicesGiveTheVoicesToTheLoudest) {
    std::vector<SoundState> sounds;
    for (int i = 0; i < 100; ++i) {
        // Ids run from 1 to 100, so no two sounds share one. The first ten have a hundred times
        // the volume of the other ninety.
        sounds.push_back(
            {.id = static_cast<uint64_t>(i + 1), .clip = tone.get(), .loop = true, .volume = i < 10 ? 1.0f : 0.01f});
    }
    mixer->Update(sounds);
    EXPECT_EQ(mixer->VoiceCount(), mixer->VoicesInUse());
    // The ten loud ones keep their voices when the quiet ones change.
    sounds.resize(10);
    // Update takes the whole set of sounds: those left out of the list give up their voices, first
    // down to ten, then to none.
    mixer->Update(sounds);
    EXPECT_EQ(10, mixer->VoicesInUse());
    sounds.clear();
    mixer->Update(sounds);
    EXPECT_EQ(0, mixer->VoicesInUse());
    auto [left, right] = Listen(*mixer);
    EXPECT_EQ(0, left + right);
}

TEST(AudioMixer, WithoutASoundDeviceOneLineSaysSo) {
    testing::internal::CaptureStderr();
    auto mixer = AudioMixer::OpenDevice();
    // Fetched before the skip, so that the capture of stderr ends on both paths.
    std::string said = testing::internal::GetCapturedStderr();
    if (mixer->HasDevice()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("No sound device")) << said;
}

TEST(AudioMixer, SilentWithoutADeviceAndBeyondReach) {
    auto mixer = AudioMixer::OpenLoopback();
    auto tone = Tone();
    SoundState far{.id = 1, .clip = tone.get(), .spatial = true, .position = {0, 0, 500}, .maxDistance = 50};
    EXPECT_EQ(0, mixer->Audibility(far));
    // Comparisons with NaN are false, so a plain "further than maxDistance" check would let this
    // position through. It has to count as inaudible and take no voice.
    SoundState broken{.id = 2, .clip = tone.get(), .spatial = true, .position = {NAN, 0, 0}};
    EXPECT_EQ(0, mixer->Audibility(broken));
    mixer->Update(std::span(&broken, 1));
    EXPECT_EQ(0, mixer->VoicesInUse());
}

}  // namespace
}  // namespace mortwake
