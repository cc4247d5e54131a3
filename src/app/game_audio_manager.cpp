/*
 * Plays music and sounds through one music source, one interface source and two pools whose idle
 * sources are reused and which grow when all are busy. OnWake reads the two saved switches and
 * fills the 3D pool. The switches decide whether a new sound may start; turning music off also
 * pauses its source, and turning sounds off mutes both pools and tells the registered listeners.
 * The calls for hits, traps and global effects choose a clip and pass it to one of the
 * PlaySoundInGame forms.
 */
#include "app/game_audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(UIEffect, Click, Cancel, EquipUP, EquipClick, SkillUp, WeaponUp, WeaponRefitUp, WeaponClick, WeaponChange,
              StoreClick, Reward, StartGame, LuckBtn, GameWin, GameFailed, SettlePageSound, GunSkinEquiped, DropGold,
              DropDNA, DropBullet, DropBlood, DropBag, SettleStar1, SettleStar2, SettleStar3, TaskComplete, SuccessOpen,
              SuccessSingleLockOpen);
DESCRIBE_ENUM(GlobalEffect, FootStep, Hitwall, Headshot, GrenadeRifeBomb, NormalBomb, HitEnemy, AddBullet, ChangeWeapon,
              MissionComplete, SniperKill, EFFECT_COUNT);
DESCRIBE(GameAudioManager, Component,
         FIELDS(MusicSource, SoundSource, audioSourceTemplete3D, audioSource3DNum, uiEffectAudios, GameBgm, UIBgm,
                globalAudios, hitWall, hitMetal, hitDarove, daroveManAppear, daroveWomanAppear, daroveManAttack,
                daroveWomanAttack, daroveManDead, daroveWomanDead, trapAudio, helicopterClip),
         METHODS(StopMusic, PauseMusic, UnPauseMusic, StopSound, PlayTrapAudio, PlayerHeliSound, CloseHeliSound,
                 StopAllSound));

namespace {

// Only a stored 1 counts as on. A key that was never saved reads as 1, and without a store the
// switch is on as well.
bool SwitchOn(const char* key) {
    Preferences* store = Preferences::Current();
    return !store || store->GetInt(key, 1) == 1;
}

void SaveSwitch(const char* key, bool on) {
    if (Preferences* store = Preferences::Current()) store->SetInt(key, on ? 1 : 0);
}

// The result points into the list itself, so it holds only while that list is unchanged; an empty
// list gives null.
const GameAudioManager::Clip* PickRandom(const GameAudioManager::Clips& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void GameAudioManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    music_ = SwitchOn(kMusicKey);
    sound_ = SwitchOn(kSoundKey);
    if (audioSourceTemplete3D) {
        // The model is itself the first source of the pool, so 10 copies make 11 sources.
        audioList3d_.push_back(audioSourceTemplete3D);
        for (int i = 0; i < audioSource3DNum; ++i) Copy3D();
    }
}

AudioSource* GameAudioManager::Copy3D() {
    AudioSource* model = audioSourceTemplete3D.TryGet();
    if (!model) return nullptr;
    SceneObject* copy = Template::Copy(model->Owner(), model->Owner().Parent());
    AudioSource* source = copy ? copy->GetComponent<AudioSource>() : nullptr;
    if (!source) return nullptr;
    // The model gets moved like any other source of the pool, so a copy made later starts where
    // the model last played; PlaySoundInGame then moves it to its own place.
    copy->SetPose(model->Owner().Position(), model->Owner().Rotation());
    audioList3d_.emplace_back(source);
    return source;
}

void GameAudioManager::SetGameMusic(bool on) {
    music_ = on;
    SaveSwitch(kMusicKey, on);
    if (on)
        UnPauseMusic();
    else
        PauseMusic();
}

void GameAudioManager::SetGameSound(bool on) {
    sound_ = on;
    SaveSwitch(kSoundKey, on);
    for (const auto* pool : {&audioList_, &audioList3d_}) {
        for (const auto& source : *pool) {
            // Sources are muted, not stopped: a running loop goes on unheard and can be heard
            // again once sounds are switched back on.
            if (AudioSource* live = source.TryGet()) live->volume = on ? 1.0f : 0.0f;
        }
    }
    // The size is read anew each round, so a listener added during the loop is told too.
    for (size_t i = 0; i < setAudioVolum_.size(); ++i) setAudioVolum_[i](on);
}

void GameAudioManager::PlayMusic(const Clip& clip) {
    AudioSource* source = MusicSource.TryGet();
    // A clip asked for while music is off is not remembered: the source keeps its earlier clip,
    // and that is the one UnPauseMusic resumes.
    if (!music_ || !clip || !source) return;
    source->clip = clip;
    source->Play();
}

void GameAudioManager::StopMusic() {
    if (AudioSource* source = MusicSource.TryGet(); source && source->IsPlaying()) source->Stop();
}

void GameAudioManager::PauseMusic() {
    if (AudioSource* source = MusicSource.TryGet(); source && source->IsPlaying()) source->Pause();
}

void GameAudioManager::UnPauseMusic() {
    if (AudioSource* source = MusicSource.TryGet(); source && source->clip) source->UnPause();
}

void GameAudioManager::PlaySound(UIEffect effect) {
    const int index = static_cast<int>(effect);
    // Entry 0 stands in for a place past the end of the list or an empty entry: with 5 entries,
    // Reward at 10 plays the first. An empty list leaves the clip null, which both calls below
    // ignore.
    Clip clip = uiEffectAudios.empty() ? nullptr : uiEffectAudios.front();
    if (index >= 0 && index < static_cast<int>(uiEffectAudios.size()) && uiEffectAudios[static_cast<size_t>(index)]) {
        clip = uiEffectAudios[static_cast<size_t>(index)];
    } else {
        log::Debug("没有挂载{}音效", text::EnumName(effect));
    }
    AudioSource* source = SoundSource.TryGet();
    if (source && source->IsPlaying())
        PlaySoundInGame(clip, false, false);  // so that quick clicks overlap
    else
        PlaySound(clip, false);
}

void GameAudioManager::PlaySound(const Clip& clip, bool isloop) {
    AudioSource* source = SoundSource.TryGet();
    if (!sound_ || !clip || !source) return;
    source->clip = clip;
    source->Play();
    source->loop = isloop;
}

void GameAudioManager::StopSound() {
    if (AudioSource* source = SoundSource.TryGet(); source && source->IsPlaying()) source->Stop();
}

AudioSource* GameAudioManager::PlaySoundInGame(const Clip& clip, bool loop, bool special) {
    // The special flag passes the switch but not the volume. With sounds off such a source runs
    // silently, and SetGameSound(true) makes it audible in mid-play, which is why the loop is
    // started at all.
    if (!clip || (!sound_ && !special)) return nullptr;
    for (const auto& pooled : audioList_) {
        AudioSource* source = pooled.TryGet();
        if (!source || source->IsPlaying()) continue;
        source->clip = clip;
        // Set on every reuse, because the source may have carried a loop before.
        source->loop = loop;
        source->Play();
        return source;
    }
    // Counting starts at 1 and is padded to two digits, so the first source is named
    // AudioSource_01 and the tenth AudioSource_10.
    const size_t number = audioList_.size() + 1;
    SceneObject& object = GetWorld().CreateObject(fmt::format("AudioSource_{:02}", number), &Owner());
    AudioSource& source = object.AddComponent<AudioSource>();
    // A new source follows the sound switch, so the helicopter loop stays silent while sounds are off.
    source.volume = sound_ ? 1.0f : 0.0f;
    source.clip = clip;
    source.loop = loop;
    source.Play();
    audioList_.emplace_back(&source);
    return &source;
}

// Takes the first idle 3D source, or copies the model when all are busy. The loop flag is not
// touched, so a source loops or not as the model does. The result is null when sounds are off, the
// clip is missing or no copy can be made.
AudioSource* GameAudioManager::PlaySoundInGame(const Clip& clip, const Vec3& pos) {
    if (!sound_ || !clip) return nullptr;
    AudioSource* chosen = nullptr;
    for (const auto& pooled : audioList3d_) {
        AudioSource* source = pooled.TryGet();
        if (source && !source->IsPlaying()) {
            chosen = source;
            break;
        }
    }
    if (!chosen) chosen = Copy3D();
    if (!chosen) return nullptr;
    // Placed before it plays, so the sound does not start where the source was last used.
    chosen->Owner().SetPosition(pos);
    chosen->clip = clip;
    chosen->Play();
    return chosen;
}

void GameAudioManager::PlayGlobalEffect(GlobalEffect effect) {
    const int index = static_cast<int>(effect);
    // An effect past the end of the list plays nothing; unlike interface sounds there is no
    // fallback entry, and an empty entry is turned away by PlaySoundInGame.
    if (index < 0 || index >= static_cast<int>(globalAudios.size())) return;
    PlaySoundInGame(globalAudios[static_cast<size_t>(index)], false, false);
}

void GameAudioManager::PlayRandom(const Clips& list, const Vec3& pos) {
    if (const Clip* clip = PickRandom(list)) PlaySoundInGame(*clip, pos);
}

void GameAudioManager::PlayHitWall(const Vec3& pos) {
    PlayRandom(hitWall, pos);
}

void GameAudioManager::PlayHitMetal(const Vec3& pos) {
    PlayRandom(hitMetal, pos);
}

void GameAudioManager::PlayHitDarove(const Vec3& pos) {
    PlayRandom(hitDarove, pos);
}

void GameAudioManager::PlayTrapAudio() {
    PlaySoundInGame(trapAudio, false, false);
}

void GameAudioManager::PlayerHeliSound() {
    // A loop does not end by itself, so its source is kept for CloseHeliSound to stop. Being
    // special, it starts even while sounds are off, and the result is null only without a clip.
    curSource_ = Ref<AudioSource>(PlaySoundInGame(helicopterClip, true, true));
}

void GameAudioManager::CloseHeliSound() {
    if (AudioSource* source = curSource_.TryGet()) source->Stop();
}

// Only chooses the clip and leaves playing it to the caller. E_WOMAN1 and E_WOMAN3 draw from the
// woman lists, all other types from the man lists, and repeated calls may give different clips.
GameAudioManager::Clip GameAudioManager::GetDaroveAudio(StateKey stateKey, EnemyType enemyType) {
    const bool woman = enemyType == EnemyType::E_WOMAN1 || enemyType == EnemyType::E_WOMAN3;
    const Clips* list = nullptr;
    if (stateKey == StateKey::APPEAR) list = woman ? &daroveWomanAppear : &daroveManAppear;
    if (stateKey == StateKey::ATTACK) list = woman ? &daroveWomanAttack : &daroveManAttack;
    if (stateKey == StateKey::DIE) list = woman ? &daroveWomanDead : &daroveManDead;
    if (!list) return nullptr;
    const Clip* clip = PickRandom(*list);
    return clip ? *clip : nullptr;
}

// Stops both pools, the helicopter loop included. Music and the interface source belong to neither
// pool and go on until StopMusic and StopSound.
void GameAudioManager::StopAllSound() {
    for (const auto* pool : {&audioList_, &audioList3d_}) {
        for (const auto& source : *pool) {
            if (AudioSource* live = source.TryGet()) live->Stop();
        }
    }
}

void GameAudioManager::RegistAudioPlayer(Action<bool> listener) {
    setAudioVolum_.push_back(std::move(listener));
}

void GameAudioManager::RemoveAudioPlayer(const Action<bool>& listener) {
    // Listeners are matched by equality, so the caller must pass an action equal to the registered
    // one. One match is removed per call; a listener registered twice stays registered once.
    auto found = std::find(setAudioVolum_.begin(), setAudioVolum_.end(), listener);
    if (found != setAudioVolum_.end()) setAudioVolum_.erase(found);
}

void GameAudioManager::ClearAudio() {
    setAudioVolum_.clear();
}

}  // namespace mortwake
