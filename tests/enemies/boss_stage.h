#pragma once
// The enemies' small battle with what the bosses' tests add: a stand-in for the fighting page that records what
// the boss bar is told, and shorthands for hits and the animator's reports.

#include <vector>

#include "battle_ui/i_game_ui.h"
#include "enemies/boss_enemy.h"
#include "enemy_stage.h"
#include "engine/anim/animator.h"

namespace mortwake::testing {

/// Records the boss bar's calls; the rest of the page's interface does nothing.
class BossBarProbe : public Component, public IGameUI {
public:
    bool shown = false;
    int cores = 0;
    float hp = 0, maxHp = 0;
    int energyIndex = -1;
    float energyHp = 0, energyMax = 0;
    int shows = 0, hides = 0;

    bool ChecekActive() override { return true; }
    void RefreshBulletNum(int, int) override {}
    void RefreshBulletNum(WeaponBase&) override {}
    void ChangeGun(WeaponBase*) override {}
    void SetGameOver(bool, bool) override {}
    void SetHurt() override {}
    void OnFire() override {}
    void SetBossWeaknessPoint(const std::vector<Ref<SceneObject>>&) override {}
    void SetBossAndTask(bool isBoss, int hpNum) override {
        shown = isBoss;
        cores = hpNum;
        (isBoss ? shows : hides)++;
    }
    void SetBossHp(float value, float most) override {
        hp = value;
        maxHp = most;
    }
    void SetBossEnergyHp(int index, float value, float most) override {
        energyIndex = index;
        energyHp = value;
        energyMax = most;
    }
    void GunHotShow(float, bool) override {}
    void ShowDamageNum(int, Vec3, bool) override {}
    void ShowWarnEnemy(const std::vector<Vec3>&) override {}
    void ResetUI() override {}
};

class BossStage : public EnemyStage {
protected:
    BossBarProbe& Bar() {
        if (!bar_) bar_ = &world.CreateObject("BossBar").AddComponent<BossBarProbe>();
        return *bar_;
    }
    /// A boss of `kind` from its template, reporting to the probe bar.
    template <typename Kind>
    Kind& AddBoss(const Vec3& at, EnemyType kind, EnemyState* first = nullptr, int actionID = 0) {
        EnemySpawnInfo info;
        BaseEnemy& made = AddEnemyWithAction(at, kind, first, actionID, info);
        auto* boss = dynamic_cast<Kind*>(&made);
        EXPECT_TRUE(boss) << KindName(kind);
        if (auto* withBar = dynamic_cast<BossEnemy*>(&made)) {
            withBar->gameUI = &Bar();
            withBar->ResetHp();
        }
        return *boss;
    }
    BaseEnemy& AddEnemyWithAction(const Vec3& at, EnemyType kind, EnemyState* first, int actionID,
                                  EnemySpawnInfo info) {
        BaseEnemy& enemy = AddEnemy(at, kind, first, info);
        if (actionID != 0) enemy.Init(kind, first ? first : BaseEnemy::MOVE_STATE, actionID, info);
        return enemy;
    }
    static DamageInfo Hit(float damage, HumanBone bone = HumanBone::Spine) {
        DamageInfo info;
        info.damage = damage;
        info.hurtBone = static_cast<int>(bone);
        return info;
    }
    static Animator& AnimatorOf(BaseEnemy& enemy) { return *enemy.animator; }

private:
    BossBarProbe* bar_ = nullptr;
};

}  // namespace mortwake::testing
