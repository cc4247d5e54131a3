/*
 * Plays short clips through an AudioSource in a real World and checks when they end. The fixture
 * gives the world's AudioSystem a loopback mixer, then adds a source with a 0.1 s clip. Step
 * advances the world in frames of 0.02 s, so playing time can be counted in frames.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

constexpr float kFrame = 0.02f;

std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(0.3f * i));
    return AudioClip::FromSamples("tone", std::move(samples), 1, 8000);
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        world.Get<AudioSystem>().UseMixer(AudioMixer::OpenLoopback());
        // The world owns the component; this plain pointer is good until the object is destroyed.
        source = &world.CreateObject("Speaker").AddComponent<AudioSource>();
        source->clip = Tone(0.1f);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    World world;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfFrameTime) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Four frames are 0.08 s of the 0.1 s clip, six are 0.12 s. Frame five would land on the end
    // itself, where rounding could decide.
    Step(4);
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsPausesAndStopsWhenDisabled) {
    source->loop = true;
    source->Play();
    // 0.24 s, more than two lengths of the clip, so it has wrapped around.
    Step(12);
    EXPECT_TRUE(source->IsPlaying());
    float held = source->Time();
    source->Pause();
    Step(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(held, source->Time());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // refused while disabled
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TimeScaleZeroDoesNotStopSound) {
    source->Play();
    // The scale is static and outlives the world, hence the reset at the end. Six frames still
    // finish the clip, so playback follows unscaled time.
    Time::SetScale(0);
    Step(6);
    EXPECT_FALSE(source->IsPlaying());
    Time::SetScale(1);
}

TEST_F(AudioSourceTest, EveryPlayingSoundReachesTheMixer) {
    if (!world.Get<AudioSystem>().Mixer().HasDevice()) GTEST_SKIP() << "no loopback device";
    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(0.05f));
    // After one frame (0.02 s) the loop and the 0.05 s one-shot both hold a voice. After four
    // (0.08 s) the one-shot is over and the loop remains.
    Step(1);
    EXPECT_EQ(2, world.Get<AudioSystem>().Mixer().VoicesInUse());
    Step(3);
    EXPECT_EQ(1, world.Get<AudioSystem>().Mixer().VoicesInUse());
    world.Destroy(source->Owner());  // ends at the end of this frame; the next one is silent
    Step(2);
    EXPECT_EQ(0, world.Get<AudioSystem>().Mixer().VoicesInUse());
}

}  // namespace
}  // namespace mortwake
