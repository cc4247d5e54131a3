#pragma once

#include <memory>
#include <vector>

#include "app/singleton.h"
#include "battle/state_key.h"
#include "data/battle_kinds.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class AudioClip;
class AudioSource;

/// Interface sounds, by their place in GameAudioManager::uiEffectAudios.
enum class UIEffect {
    Click = 0,
    Cancel = 1,
    EquipUP = 2,
    EquipClick = 3,
    SkillUp = 4,
    WeaponUp = 5,
    WeaponRefitUp = 6,
    WeaponClick = 7,
    WeaponChange = 8,
    StoreClick = 9,
    Reward = 10,
    StartGame = 11,
    LuckBtn = 12,
    GameWin = 13,
    GameFailed = 14,
    SettlePageSound = 15,
    GunSkinEquiped = 16,
    DropGold = 17,
    DropDNA = 18,
    DropBullet = 19,
    DropBlood = 20,
    DropBag = 21,
    SettleStar1 = 22,
    SettleStar2 = 23,
    SettleStar3 = 24,
    TaskComplete = 25,
    SuccessOpen = 26,
    SuccessSingleLockOpen = 27,
};

/// In-game sounds, by their place in GameAudioManager::globalAudios.
enum class GlobalEffect {
    FootStep = 0,
    Hitwall = 1,
    Headshot = 2,
    GrenadeRifeBomb = 3,
    NormalBomb = 4,
    HitEnemy = 5,
    AddBullet = 6,
    ChangeWeapon = 7,
    MissionComplete = 8,
    SniperKill = 9,
    EFFECT_COUNT = 10,
};

/// The one place that starts music and sounds: the music and sound switches, a music source, an interface source,
/// a growing pool of 2D sources for in-game sounds and one of 3D sources for sounds at a place.
class GameAudioManager : public Singleton<GameAudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;
    using Clips = std::vector<Clip>;
    static constexpr const char* kMusicKey = "BGMUSIC_KEY";
    static constexpr const char* kSoundKey = "Sound_KEY";
    /// The state keys and enemy types that pick an enemy voice.

    Ref<AudioSource> MusicSource;
    Ref<AudioSource> SoundSource;
    /// The first 3D source and the model of every other.
    Ref<AudioSource> audioSourceTemplete3D;
    int audioSource3DNum = 10;  ///< Copies of the 3D model made on waking.
    Clips uiEffectAudios;       ///< By UIEffect; entry 0 is the fallback.
    Clip GameBgm;
    Clip UIBgm;
    Clips globalAudios;  ///< By GlobalEffect.
    Clips hitWall, hitMetal, hitDarove;
    Clips daroveManAppear, daroveWomanAppear, daroveManAttack, daroveWomanAttack, daroveManDead, daroveWomanDead;
    Clip trapAudio;
    Clip helicopterClip;

    bool GameMusic() const { return music_; }
    void SetGameMusic(bool on);
    bool GameSound() const { return sound_; }
    void SetGameSound(bool on);
    bool EffectOn() const { return sound_; }

    void PlayMusic(const Clip& clip);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    void PlaySound(UIEffect effect);
    void PlaySound(const Clip& clip, bool isloop);
    void StopSound();
    /// A 2D sound on the pool; `special` plays it while sounds are off (the helicopter loop). Nothing without a clip.
    AudioSource* PlaySoundInGame(const Clip& clip, bool loop, bool special);
    /// A sound at `pos` on the 3D pool, or nothing.
    AudioSource* PlaySoundInGame(const Clip& clip, const Vec3& pos);
    void PlayGlobalEffect(GlobalEffect effect);
    void PlayHitWall(const Vec3& pos);
    void PlayHitMetal(const Vec3& pos);
    void PlayHitDarove(const Vec3& pos);
    void PlayTrapAudio();
    void PlayerHeliSound();
    void CloseHeliSound();
    /// An enemy voice for that state (APPEAR, ATTACK or DIE) and enemy type, or nothing.
    Clip GetDaroveAudio(StateKey stateKey, EnemyType enemyType);
    void StopAllSound();
    /// Listeners told the new sound switch.
    void RegistAudioPlayer(Action<bool> listener);
    void RemoveAudioPlayer(const Action<bool>& listener);
    void ClearAudio();

    const std::vector<Ref<AudioSource>>& AudioList() const { return audioList_; }
    const std::vector<Ref<AudioSource>>& AudioList3d() const { return audioList3d_; }
    AudioSource* CurSource() const { return curSource_.TryGet(); }

protected:
    void OnWake() override;

private:
    AudioSource* Copy3D();
    void PlayRandom(const Clips& list, const Vec3& pos);

    std::vector<Ref<AudioSource>> audioList_;
    std::vector<Ref<AudioSource>> audioList3d_;
    std::vector<Action<bool>> setAudioVolum_;
    bool music_ = true;
    bool sound_ = true;
    Ref<AudioSource> curSource_;
};

}  // namespace mortwake
