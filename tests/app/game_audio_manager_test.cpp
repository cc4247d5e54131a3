/*
 * Checks the audio manager's source pools, its sound and music switches and its choice of clips.
 * Make builds a manager with short generated clips, and the tests then read the state of its
 * sources. Since no test steps the world, a started source stays busy until it is stopped or
 * paused, which the tests of pool growth and overlap depend on.
 */
#include "app/game_audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// One second of a constant level: 44100 samples in one channel at 44100 a second. The name is what
// the tests compare.
std::shared_ptr<AudioClip> Tone(std::string name) {
    return AudioClip::FromSamples(std::move(name), std::vector<int16_t>(44100, 1000), 1, 44100);
}

// The store is open before a manager is made, and the world is declared last, so it is destroyed
// first and its managers go while the store still exists.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override { store = Preferences::Open(folder.Path()); }

    /// A manager laid out as its template lays it out, woken with the switches saved so far.
    GameAudioManager& Make() {
        SceneObject& root = world.CreateObject("Audio");
        // Inactive while the sources and clips are assigned, so the manager wakes with all of them
        // in place.
        root.SetActive(false);
        auto& manager = root.AddComponent<GameAudioManager>();
        manager.MusicSource = Ref<AudioSource>(&world.CreateObject("Music", &root).AddComponent<AudioSource>());
        manager.SoundSource = Ref<AudioSource>(&world.CreateObject("Sound", &root).AddComponent<AudioSource>());
        auto& model = world.CreateObject("Source3D", &root).AddComponent<AudioSource>();
        // Marks the model, so a test can tell that a new source was copied from it.
        model.spatialBlend = 1;
        manager.audioSourceTemplete3D = Ref<AudioSource>(&model);
        // Only two interface clips are given, which leaves later effects without one of their own.
        manager.uiEffectAudios = {Tone("Click"), Tone("Cancel")};
        manager.helicopterClip = Tone("Helicopter");
        manager.daroveManAttack = {Tone("Man")};
        manager.daroveWomanAttack = {Tone("Woman")};
        root.SetActive(true);
        return manager;
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
};

TEST_F(GameAudioTest, TheTwoDPoolGrowsWithNamedSourcesAndReusesTheFirstFreeOne) {
    GameAudioManager& audio = Make();
    auto clip = Tone("Shot");
    AudioSource* first = nullptr;
    // Nothing stops between the calls, so each one finds the earlier sources busy and adds
    // another: twelve calls, twelve sources, numbered with two digits from 01 to 12.
    for (int i = 0; i < 12; ++i) {
        AudioSource* source = audio.PlaySoundInGame(clip, false, false);
        if (i == 0) first = source;
    }
    ASSERT_EQ(12u, audio.AudioList().size());
    EXPECT_EQ("AudioSource_01", audio.AudioList().front()->Owner().Name());
    EXPECT_EQ("AudioSource_12", audio.AudioList().back()->Owner().Name());
    // With all of them free, the next sound must take the first in the list, not the last used.
    for (const auto& source : audio.AudioList()) source->Stop();
    EXPECT_EQ(first, audio.PlaySoundInGame(clip, false, false));
}

TEST_F(GameAudioTest, TheThreeDPoolStartsWithElevenAndCopiesTheModelWhenAllPlay) {
    GameAudioManager& audio = Make();
    ASSERT_EQ(11u, audio.AudioList3d().size());
    auto clip = Tone("Hit");
    // Fills the eleven sources that exist from the start, so the twelfth sound has to make a new
    // one. Its blend of 1 shows that it came from the model.
    for (int i = 0; i < 11; ++i) audio.PlaySoundInGame(clip, Vec3(i, 0, 0));
    AudioSource* twelfth = audio.PlaySoundInGame(clip, Vec3(0, 0, 5));
    ASSERT_EQ(12u, audio.AudioList3d().size());
    EXPECT_EQ(1, twelfth->spatialBlend);
    EXPECT_EQ(Vec3(0, 0, 5), twelfth->Owner().Position());
}

TEST_F(GameAudioTest, WithSoundsOffOnlyTheHelicopterPlaysAndItStartsSilent) {
    // Saved before Make, because the manager takes up its switches when it wakes.
    store->SetInt(GameAudioManager::kSoundKey, 0);
    GameAudioManager& audio = Make();
    EXPECT_FALSE(audio.GameSound());
    EXPECT_EQ(nullptr, audio.PlaySoundInGame(Tone("Shot"), false, false));
    EXPECT_EQ(nullptr, audio.PlaySoundInGame(Tone("Hit"), Vec3(0)));
    audio.PlayerHeliSound();
    ASSERT_NE(nullptr, audio.CurSource());
    // The helicopter is started at volume 0 instead of being refused, so switching sounds on later
    // only has to raise the volume of a source that already exists.
    EXPECT_EQ(0, audio.CurSource()->volume);

    bool told = false;
    struct Listener {
        bool* told;
        void Hear(bool on) { *told = on; }
    } listener{&told};
    audio.RegistAudioPlayer({&listener, &Listener::Hear});
    // One call has three effects, checked below: the running source becomes audible, the
    // registered listener is told, and the new setting is saved.
    audio.SetGameSound(true);
    EXPECT_EQ(1, audio.CurSource()->volume);
    EXPECT_TRUE(told);
    EXPECT_EQ(1, store->GetInt(GameAudioManager::kSoundKey));
}

TEST_F(GameAudioTest, InterfaceSoundsFallBackToTheFirstAndOverlapWhileTheSourceIsBusy) {
    GameAudioManager& audio = Make();
    // This effect has no clip among the two, so the first one stands in. It also keeps SoundSource
    // busy, which sends the Cancel sound to a source of the 2D pool and leaves the clip here
    // unchanged.
    audio.PlaySound(UIEffect::SuccessSingleLockOpen);
    EXPECT_EQ("Click", audio.SoundSource->clip->Name());
    audio.PlaySound(UIEffect::Cancel);
    EXPECT_EQ("Click", audio.SoundSource->clip->Name());
    ASSERT_EQ(1u, audio.AudioList().size());
    EXPECT_EQ("Cancel", audio.AudioList().front()->clip->Name());
}

TEST_F(GameAudioTest, EnemyVoicesFollowTheEnemysSex) {
    GameAudioManager& audio = Make();
    EXPECT_EQ("Woman", audio.GetDaroveAudio(StateKey::ATTACK, EnemyType::E_WOMAN3)->Name());
    EXPECT_EQ("Man", audio.GetDaroveAudio(StateKey::ATTACK, EnemyType::E_MAN1)->Name());
    // Only attack voices were given in Make, so these states yield null instead of another state's
    // clip.
    EXPECT_EQ(nullptr, audio.GetDaroveAudio(StateKey::DIE, EnemyType::E_MAN1));
    EXPECT_EQ(nullptr, audio.GetDaroveAudio(StateKey::CLIMB, EnemyType::E_MAN1));
}

TEST_F(GameAudioTest, TheSwitchesOutliveARestart) {
    GameAudioManager& before = Make();
    before.SetGameSound(false);
    before.SetGameMusic(false);
    // The first store must be closed before the folder is opened again, so the values read below
    // come from what was saved, not from memory.
    store.reset();  // the game ends: the store commits and closes
    store = Preferences::Open(folder.Path());
    World restarted;
    SceneObject& root = restarted.CreateObject("Audio");
    // This manager has no sources or clips assigned; reading the switches needs none.
    auto& after = root.AddComponent<GameAudioManager>();
    EXPECT_FALSE(after.GameSound());
    EXPECT_FALSE(after.GameMusic());
}

TEST_F(GameAudioTest, MusicOffPausesAndOnResumes) {
    GameAudioManager& audio = Make();
    audio.PlayMusic(Tone("Menu"));
    audio.SetGameMusic(false);
    EXPECT_TRUE(audio.MusicSource->IsPaused());
    // The default of 1 makes the check strict: a 0 can only come from a stored value.
    EXPECT_EQ(0, store->GetInt(GameAudioManager::kMusicKey, 1));
    // While music is off, a new track is not taken up: the paused clip stays, and switching music
    // on resumes it.
    audio.PlayMusic(Tone("Battle"));
    EXPECT_EQ("Menu", audio.MusicSource->clip->Name());
    audio.SetGameMusic(true);
    EXPECT_TRUE(audio.MusicSource->IsPlaying());
}

}  // namespace
}  // namespace mortwake
