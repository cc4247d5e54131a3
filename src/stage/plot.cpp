/*
 * Runs one scripted stage event, such as an animation, a sound, a cut scene or a change to enemy
 * spawns. Init either arms the box for the player's contact or starts the event, at once or after
 * Delay, and State goes from Freezing or Enable through Active to Completed. OnFrame counts both
 * the delay and the duration on the one timer, OnActivate starts the effect chosen by PlotType,
 * and OnComplete undoes what has to be undone and reports through the callback. With a Duration of
 * 0 OnFrame does not end the event, so something else must call OnComplete.
 */
#include "stage/plot.h"

#include "app/debug_darove.h"
#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "app/ui_pool.h"
#include "battle/base_camera_script.h"
#include "battle/camera_shaker.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/fighting_page.h"
#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "stage/process.h"
#include "stage/switch_able_object.h"

namespace mortwake {

DESCRIBE(Plot, Component,
         FIELDS(PlotType, Position, Delay, Duration, TargetAnimator, AnimatorName, IsMainCamera, IsMonsterPause,
                NeedBlackScreen, TargetAudioSource, TargetAudioClip, IsLoop, TargetParticle, isShowTarget,
                isTargetEnable, isStartCarrier, DialogueTag, DialogueTime, MonsterColliderMode, PlayerMoveIndex,
                ShakeArgs, TargetObjects, SwitchAbleObjects, MonsterCollider, InfluenceMission, State, trigger, timer,
                bgMusic));

namespace {

constexpr int kPlayerLayer = 8;
// What a MONSTER_TRIGGER plot does to its spawn points.
constexpr int kSpawnSpawns = 0;
constexpr int kTriggerSpawns = 1;
constexpr int kActivateSpawns = 2;

}  // namespace

// Falls back to a box on the plot's own object, and keeps it off until Init arms it, so an early
// contact starts nothing.
void Plot::OnWake() {
    if (!trigger) trigger = Owner().GetComponent<BoxCollider>();
    if (BoxCollider* box = trigger.TryGet()) {
        box->isTrigger = true;
        box->SetEnabled(false);
    }
}

void Plot::Init(Action<PlotPosition> callback) {
    DebugDarove::Log("初始化剧情", static_cast<int>(PlotType), static_cast<int>(Position));
    callback_ = std::move(callback);
    timer = 0;
    done_ = false;
    // A TRIGGER plot waits in Freezing, where OnFrame does nothing; its Delay starts to count only
    // at the player's contact.
    if (Position == PlotPosition::TRIGGER) {
        SetState(ProcessState::Freezing);
        SetTrigger(true);
        return;
    }
    SetTrigger(false);
    // Without a delay the effect starts inside this call, not on the next frame, so whatever it
    // needs must be ready before Init.
    SetState(Delay == 0 ? ProcessState::Active : ProcessState::Enable);
    if (State == ProcessState::Active) OnActivate();
}

void Plot::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    // Both the layer and the tag must match, so other objects on the player's layer do not set the
    // plot off.
    if (object.Layer() != kPlayerLayer || object.Tag() != "Player") return;
    // Only the first contact finds Freezing. The box stays on during a delay, and this test keeps
    // a second contact from starting the delay again.
    if (Position != PlotPosition::TRIGGER || State != ProcessState::Freezing) return;
    GameScene* scene = GameScene::Self();
    if (scene && scene->GameState() == GamePlayingState::GameOver) return;
    if (Delay == 0) {
        SetState(ProcessState::Active);
        SetTrigger(false);
        OnActivate();
    } else {
        SetState(ProcessState::Enable);
    }
}

void Plot::OnFrame() {
    if (State == ProcessState::Enable) {
        timer += Time::Delta();
        // The limit itself does not count: with a Delay of 2 and frames of 0.5 seconds, the timer
        // is 2.0 after four frames and the effect starts on the fifth.
        if (timer > Delay) {
            OnActivate();
            SetState(ProcessState::Active);
            // The same timer now measures Duration, so it must start from zero.
            timer = 0;
        }
    } else if (State == ProcessState::Active && Duration > 0) {
        timer += Time::Delta();
        if (timer > Duration) OnComplete();
    }
}

void Plot::OnActivate() {
    DebugDarove::Log("激活剧情", static_cast<int>(PlotType));
    GameScene* scene = GameScene::Self();
    switch (PlotType) {
        case GamePlotType::ANIMATION:
            // Without the main camera only the target's animator plays and the battle goes on;
            // with it the player's control is taken away too, and the enemies may be frozen.
            if (!IsMainCamera) {
                if (Animator* animator = TargetAnimator.TryGet()) animator->Play(AnimatorName);
            } else {
                FreezeBattle(true);
                if (scene && scene->player) scene->player->EnableControl(false, Duration, {});
                if (scene && scene->mainCamera) scene->mainCamera->PlayAnimation(AnimatorName, false, nullptr, false);
            }
            break;
        case GamePlotType::SOUND:
            if (!TargetAudioClip) {
                DebugDarove::LogError("音频为空");
            } else if (AudioSource* source = TargetAudioSource.TryGet()) {
                source->clip = TargetAudioClip;
                source->loop = IsLoop;
                source->Play();
            } else if (GameAudioManager* audio = GameAudioManager::Instance()) {
                // Without a source of its own the plot keeps the one the manager returns, so that
                // OnComplete can stop the sound.
                currentAudio_ = audio->PlaySoundInGame(TargetAudioClip, IsLoop, false);
            }
            break;
        case GamePlotType::PARTICLE:
            if (ParticleSystem* particle = TargetParticle.TryGet()) {
                particle->Owner().SetActive(true);
                particle->Play(true);
            }
            break;
        case GamePlotType::DISPLAY:
            for (const Ref<SceneObject>& target : TargetObjects) {
                if (target) target->SetActive(isShowTarget);
            }
            break;
        case GamePlotType::PLAYER_MOVE:
            FreezeBattle(true);
            // The length of the move replaces the Duration that was set, so OnFrame ends the plot,
            // and lifts the freeze, when the move is over.
            if (scene) Duration = scene->DoChangePlayerPoint(PlayerMoveIndex);
            break;
        case GamePlotType::DESTROY_MONSTERS:
            if (scene) {
                scene->DestroyAllEnemy();
                scene->StopAllEnemySpawn();
            }
            break;
        case GamePlotType::CARRIER_CONTROL:
            if (GlobalMessage* bus = Bus()) {
                bus->SendGlobalMessage(isStartCarrier ? GameMessageType::Container_Start
                                                      : GameMessageType::Container_Stop);
            }
            break;
        case GamePlotType::ENABLE_DISABLE:
            for (const Ref<SwitchAbleObject>& target : SwitchAbleObjects) {
                if (!target) continue;
                if (isTargetEnable) {
                    target->DoEnable();
                } else {
                    target->DoDisable();
                }
            }
            break;
        case GamePlotType::SHAKE_CAMERA:
            if (CameraShaker* shaker = CameraShaker::Instance()) shaker->OnShake(ShakeArgs);
            break;
        case GamePlotType::BG_MUSIC:
            if (bgMusic) {
                if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayMusic(bgMusic);
            }
            break;
        case GamePlotType::MONSTER_TRIGGER:
            for (const Ref<EnemySpawnBase>& point : MonsterCollider) {
                if (!point) continue;
                if (MonsterColliderMode == kTriggerSpawns) {
                    point->DoTrigger();
                } else if (MonsterColliderMode == kActivateSpawns) {
                    point->DoActive();
                } else {
                    point->DoSpawn();
                }
            }
            break;
        case GamePlotType::BLACK_MASK:
            if (UIManager* pages = UIManager::Instance()) pages->ShowBlackPanel(true, "", {}, 0);
            break;
        case GamePlotType::CG: StartCutScene(); break;
        case GamePlotType::DIALOGUE:
            if (UIManager* pages = UIManager::Instance())
                pages->ShowDialogue(UIPoolRoot::NormalRoot, DialogueTag, 0, DialogueTime);
            break;
        default: break;
    }
}

void Plot::StartCutScene() {
    GameScene* scene = GameScene::Self();
    if (NeedBlackScreen) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowBlackPanel(false, "", {}, 0);
    }
    ShowBattleView(false);
    if (Animator* animator = TargetAnimator.TryGet()) {
        animator->Owner().SetActive(true);
        animator->Play(AnimatorName);
    }
    if (scene) {
        // Remembered because the battle need not have been in PlayerMode; EndCutScene puts this
        // same mode back.
        historyGameMode_ = scene->GetGameMode();
        scene->ChangeGameMode(GameMode::CG);
    }
}

void Plot::EndCutScene() {
    GameScene* scene = GameScene::Self();
    // Without the black screen the cut scene closes a stage, and the battle's view stays hidden.
    if (NeedBlackScreen && scene && scene->GameState() == GamePlayingState::Playing) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowBlackPanel(false, "", {}, 0);
        if (Animator* animator = TargetAnimator.TryGet()) animator->Owner().SetActive(false);
        ShowBattleView(true);
    }
    // The mode is restored even when the view stays hidden.
    if (scene) scene->ChangeGameMode(historyGameMode_);
}

void Plot::ShowBattleView(bool show) const {
    GameScene* scene = GameScene::Self();
    if (UIManager* pages = UIManager::Instance()) {
        if (FightingPage* page = pages->GetPage<FightingPage>()) {
            if (show) {
                page->Show();
            } else {
                page->Hide();
            }
        }
    }
    if (scene && scene->mainCamera) scene->mainCamera->Owner().SetActive(show);
}

// Undoes only the effects that last: freezes, the black mask, the cut scene, sounds and spawning.
// The others, such as shown objects or switched ones, keep what OnActivate did to them.
void Plot::OnComplete() {
    DebugDarove::Log("剧情结束", static_cast<int>(PlotType));
    SetState(ProcessState::Completed);
    done_ = true;
    switch (PlotType) {
        case GamePlotType::ANIMATION:
            // Uses the same test as OnActivate, so a plot that froze nothing does not release
            // enemies frozen by something else.
            if (IsMainCamera) FreezeBattle(false);
            break;
        case GamePlotType::PLAYER_MOVE: FreezeBattle(false); break;
        case GamePlotType::BLACK_MASK:
            if (UIManager* pages = UIManager::Instance()) pages->ShowBlackPanel(false, "", {}, 0);
            break;
        case GamePlotType::CG: EndCutScene(); break;
        case GamePlotType::MONSTER_TRIGGER:
            // Only points this plot set spawning are stopped; triggered or activated ones are left
            // to run.
            if (MonsterColliderMode == kSpawnSpawns) {
                for (const Ref<EnemySpawnBase>& point : MonsterCollider) {
                    if (point) point->DoStop();
                }
            }
            break;
        case GamePlotType::SOUND:
            if (TargetAudioClip) {
                // The choice mirrors OnActivate: the plot's own source comes first, and the kept
                // one is used only when there is none.
                if (AudioSource* source = TargetAudioSource.TryGet()) {
                    source->Stop();
                } else if (AudioSource* kept = currentAudio_.TryGet()) {
                    kept->Stop();
                }
            }
            break;
        default: break;
    }
    Owner().SetActive(false);
    // A plot after the task reports only if InfluenceMission is set; one in another position
    // always does, so callback_ must have been given to Init.
    if (Position != PlotPosition::AFTER_TASK || InfluenceMission) callback_(Position);
    Process* process = Process::Instance();
    // With random missions the plot may be used again, so it is made ready for another Init. This
    // comes after the callback, which still finds the state Completed.
    if (process && process->randomMission) Reset();
}

void Plot::SetTrigger(bool on) {
    BoxCollider* box = trigger.TryGet();
    // On an inactive object nothing changes and the box keeps its setting, so the object must be
    // active when Init arms it.
    if (box && Owner().ActiveInHierarchy()) box->SetEnabled(on);
}

// Leaves the plot idle in Freezing with its object active again; the effect starts only after
// another Init or, for a TRIGGER plot, a contact.
void Plot::Reset() {
    SetState(ProcessState::Freezing);
    timer = 0;
    Owner().SetActive(true);
}

void Plot::SetState(ProcessState state) {
    State = state;
    DebugDarove::Log("切换状态", static_cast<int>(state));
}

// Freezing and releasing pass the same IsMonsterPause test, so the two calls stay paired as long
// as the field does not change in between. Spawning is paused along with the enemies, or new ones
// could appear during the freeze.
void Plot::FreezeBattle(bool freeze) const {
    if (!IsMonsterPause) return;
    if (GameScene* scene = GameScene::Self()) {
        scene->FreezeAllEnemies(freeze);
        scene->PauseAllEnemySpawn(freeze);
    }
}

}  // namespace mortwake
