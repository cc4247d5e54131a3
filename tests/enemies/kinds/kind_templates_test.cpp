// Every kind of enemy from its real template, through a real wave point and its pool: it reaches and hurts its
// target, is hurt, dies once, goes back to the pool and, in a second life, hurts its target again.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/async_pool.h"
#include "battle/helicopter_container.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_big_saw_hard.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_huge.h"
#include "enemies/enemy_wuya.h"
#include "enemies/kinds/kinds_stage.h"
#include "enemies/spawn/wave_enemy_spawn.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake {

/// A wave point that counts the death reports its enemies send it.
class KindTableWavePoint : public WaveEnemySpawn {
public:
    int reports = 0;
    void OnEnemyDie(BaseEnemy& enemy, bool isRecycle) override {
        ++reports;
        WaveEnemySpawn::OnEnemyDie(enemy, isRecycle);
    }
};
DESCRIBE(KindTableWavePoint, WaveEnemySpawn);

namespace testing {
namespace {

/// Whom a kind goes for: the player on foot, or the helicopter the player rides (crows, the hard saw and the
/// giant's helicopter set-up).
enum class Foe { Player, Helicopter };

/// How a kind's life ends: shot down, or by its own blow (a bomber's burst, a crow bursting against the
/// helicopter).
enum class End { Shot, ByItsBlow };

struct KindRow {
    EnemyType kind;
    Foe foe = Foe::Player;
    float targetZ = 8;                ///< Where the target stands along the kind's way.
    float placeY = 0;                 ///< Height of the place it comes from (crows come from the roofs).
    StateKey start = StateKey::MOVE;  ///< The place's start state.
    int action = 0;                   ///< The place's action (the giant's 2 on foot, 3 at the helicopter).
    End end = End::Shot;
    bool takesDamage = true;  ///< False: a hit stops it but takes nothing (the crow).
    bool keepsBody = false;   ///< The body stays in the scene (the saws): the pool makes a fresh copy.
};

std::ostream& operator<<(std::ostream& out, const KindRow& row) {
    const std::string* name = Types::EnumOf<EnemyType>()->NameOf(static_cast<int>(row.kind));
    return out << (name ? *name : "?");
}

class KindTableTest : public KindsStage, public ::testing::WithParamInterface<KindRow> {
public:
    static std::string Name(const ::testing::TestParamInfo<KindRow>& info) { return KindName(info.param.kind); }

protected:
    static constexpr float kHelicopterHeight = 5;
    /// Long enough for a body to dissolve and go back to its pool before the second wave asks for it.
    static constexpr float kSecondWaveDelay = 12;
    static constexpr float kReachSeconds = 30;

    /// The row's target. At the helicopter the player rides its deck and both count: a crow bursts on whichever
    /// it meets first, the hard saw's slam strikes the helicopter.
    void PlaceFoe(const KindRow& row) {
        if (row.foe != Foe::Helicopter) {
            hero_ = &AddPlayer({0, 0, row.targetZ});
            return;
        }
        SceneObject& cabin = world.CreateObject("Helicopter");
        cabin.SetPosition({0, kHelicopterHeight, row.targetZ});
        cabin.SetLayer(kPlayerLayer);
        auto& hull = cabin.AddComponent<CapsuleCollider>();
        hull.isTrigger = true;
        hull.radius = 1;
        hull.height = 2;
        ride_ = &cabin.AddComponent<HelicopterContainer>();
        ride_->wuYaAttackPos = &cabin;
        ride_->bossAttackPos01 = &cabin;
        ride_->bossAttackPos02 = &cabin;
        hero_ = &AddPlayer(cabin.Position());
        hero_->Owner().SetParent(&cabin);
        hero_->playerContainer = ride_;
    }
    float Hp() const { return hero_->hp + (ride_ ? ride_->hp : 0); }
    void Heal() {
        hero_->hp = hero_->maxHP;
        if (ride_) ride_->hp = ride_->maxHp;
    }

    /// One place at the origin facing the target, two waves of one enemy: the second waits for the first to die.
    KindTableWavePoint& MakePoint(const KindRow& row) {
        WaveSpawnAsset asset;
        asset.name = "KindTable";
        auto place = std::make_shared<WavePoint>();
        place->info.position = {0, row.placeY, 0};
        place->pointState = row.start;
        place->pointActionID = row.action;
        asset.spawnPoints.push_back(place);
        for (int life = 0; life < 2; ++life) {
            auto wave = std::make_shared<WaveInfo>();
            wave->num = 1;
            wave->needBreak = life == 0;
            wave->waveDelay = life == 0 ? 0 : kSecondWaveDelay;
            auto choice = std::make_shared<WaveSpawnInfo>();
            choice->type = row.kind;
            choice->weight = 1;
            wave->waveInfos.push_back(choice);
            asset.spawnInfo.push_back(wave);
        }
        auto& point = EnemySpawnBase::CreateFromAsset<KindTableWavePoint>(asset);
        point.spawnInfo = asset.spawnInfo;
        point.spawnPoints = asset.spawnPoints;
        point.Init();
        return point;
    }

    BaseEnemy* Spawned(KindTableWavePoint& point, float seconds) {
        StepUntil([&] { return !point.enemyList.empty(); }, seconds);
        return point.enemyList.empty() ? nullptr : point.enemyList.front().TryGet();
    }

    /// Steps until the target has lost health; whether it did.
    bool HurtsItsTarget() {
        Heal();
        const float start = Hp();
        return StepUntil(
            [&] {
                // The stage's player has no state of its own, so its frame stops before its effects: burns and
                // poisons run on here as that frame would run them.
                const std::vector<std::shared_ptr<PlayerDot>> effects = hero_->dotList;
                for (const std::shared_ptr<PlayerDot>& effect : effects) effect->DoCaculate(kFrame);
                return Hp() < start;
            },
            kReachSeconds);
    }

    /// Ends the life as the player would: shots at the body, at a kneeling giant's core, at the hard saw's open
    /// weak points while its health is locked.
    void EndLife(BaseEnemy& enemy) {
        constexpr float kLethal = 1e9f;
        StepUntil(
            [&] {
                if (enemy.IsDead()) return true;
                auto* giant = dynamic_cast<EnemyHuge*>(&enemy);
                auto* hard = dynamic_cast<EnemyBigSawHard*>(&enemy);
                if (giant && giant->State() == BaseEnemy::HURT_STATE) {
                    if (giant->inHurtIdle) giant->OnHit(Blow(kLethal, enemy.Owner().Position(), HumanBone::Chest));
                } else if (hard && hard->isLockHp) {
                    for (const Ref<EnemyCollider>& point : hard->listAttackCol) {
                        if (!point || !point->collider->Enabled()) continue;
                        DamageInfo shot = Blow(point->curHp, enemy.Owner().Position(), HumanBone::Jaw);
                        shot.weapon = WeaponType::AssaultRifle;
                        point->OnHit(shot);
                    }
                } else {
                    enemy.OnHit(Blow(kLethal, enemy.Owner().Position()));
                }
                return enemy.IsDead();
            },
            60);
    }

    Player* hero_ = nullptr;
    HelicopterContainer* ride_ = nullptr;
};

TEST_P(KindTableTest, ReachesHurtsIsHurtDiesOnceAndLivesASecondLifeFromThePool) {
    const KindRow& row = GetParam();
    PlaceFoe(row);
    scene->GetEnemyPool(row.kind)->InitPool(1);
    KindTableWavePoint& point = MakePoint(row);
    point.DoSpawn();

    BaseEnemy* first = nullptr;
    int staleHits = 0;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        BaseEnemy* enemy = Spawned(point, life == 1 ? 3 : kSecondWaveDelay + 10);
        ASSERT_TRUE(enemy) << "the point made nothing";
        if (life == 1) first = enemy;
        if (!row.keepsBody) {
            EXPECT_EQ(first, enemy) << "the second life is the pooled body of the first";
        }
        if (row.keepsBody && life == 2) {
            EXPECT_NE(first, enemy) << "the first body was kept, so the pool made a fresh copy";
            EXPECT_TRUE(first->Owner().ActiveSelf()) << "the first body stays in the scene";
        }
        EXPECT_FALSE(enemy->IsDead());
        if (row.takesDamage) {
            EXPECT_FLOAT_EQ(enemy->MaxHP(), enemy->hp) << "it starts whole";
            const float before = enemy->hp;
            enemy->OnHit(Blow(1, enemy->Owner().Position()));
            EXPECT_LT(enemy->hp, before) << "a hit takes health";
        }
        ASSERT_TRUE(HurtsItsTarget()) << "its target's health never fell";
        if (row.end != End::ByItsBlow) EndLife(*enemy);
        // An exploding darove reports at the burst its death clip sets off, a crow once its burst has played.
        StepUntil([&] { return point.reports >= life; }, 10);
        EXPECT_TRUE(enemy->IsDead() || !enemy->Owner().ActiveSelf());
        Step(45);
        EXPECT_EQ(life, point.reports) << "one death report a life";
        // A former life's hit callback, left on the body, is cleared by the point before the next life.
        if (life == 1 && !row.keepsBody) enemy->SetHitCallBack(Action<>::Static([&] { ++staleHits; }));
    }
    EXPECT_EQ(0, staleHits) << "a hit on the second life called the first life's hit callback";
    // The last body, hit again and then recycled, reports no second death.
    BaseEnemy* last = first;
    if (!GetParam().keepsBody) {
        last->OnHit(Blow(1, last->Owner().Position()));
        last->DoRecycle();
        Step(2);
        EXPECT_EQ(2, point.reports) << "a dead body hit and recycled reports no second death";
    }
}

using enum EnemyType;
const std::vector<KindRow> kKindRows = {
    KindRow{E_MAN1},
    KindRow{E_MAN2},
    KindRow{E_MAN3},
    KindRow{E_MAN4},
    KindRow{E_MAN5},
    KindRow{E_WOMAN1},
    KindRow{E_WOMAN3},
    KindRow{.kind = E_BOMBER, .end = End::ByItsBlow},
    KindRow{E_SWAT},
    KindRow{E_TWINS},
    KindRow{.kind = E_SAW, .keepsBody = true},
    KindRow{.kind = E_HUGE, .start = StateKey::IDLE, .action = 2},  // on foot
    KindRow{.kind = E_ELITESAW, .keepsBody = true},
    KindRow{E_FIREMAN},
    KindRow{E_BURNING},
    KindRow{E_SHOOTER},
    KindRow{E_BOMBER_NORMAL},
    KindRow{E_SLOW},
    KindRow{E_AOE_SHOOTER},
    KindRow{E_RADIATE},
    KindRow{E_GUN},
    KindRow{E_ARMOUR},
    KindRow{E_RANGER},
    KindRow{E_FIGHTER1},
    KindRow{E_FIGHTER2},
    KindRow{E_MACHINE1},
    KindRow{.kind = E_BIGSWA, .targetZ = 3, .keepsBody = true},  // rooted: the target stands in its sweep
    KindRow{.kind = E_BIGSWAHARD, .foe = Foe::Helicopter, .keepsBody = true},
    KindRow{E_DOG},
    KindRow{.kind = E_WUYA,
            .foe = Foe::Helicopter,
            .targetZ = 20,
            .placeY = 6,
            .end = End::ByItsBlow,
            .takesDamage = false}};
INSTANTIATE_TEST_SUITE_P(Kinds, KindTableTest, ::testing::ValuesIn(kKindRows), KindTableTest::Name);

TEST(KindTableCountTest, EveryKindHasARow) {
    EXPECT_EQ(static_cast<int>(EnemyType::DAROVE_NUM), static_cast<int>(kKindRows.size()))
        << "a kind without a row in the table";
}

}  // namespace
}  // namespace testing
}  // namespace mortwake
