/*
 * Drives the environment manager through time scaling, camera post effects, sky, surface and fog
 * tints, delayed actions and effect prefabs, and checks that each change is undone when it should
 * be. The fixture hands the manager an interface camera and one surface, then the tests start an
 * effect, let stage time pass through Seconds and look at the camera, the environment or Time.
 * Time's scale is static, so the tests that change it also bring it back to 1. The last test needs
 * no stage and checks how effect values survive being stored as bytes.
 */
#include "battle/envirment_manager.h"

#include <gtest/gtest.h>

#include "battle/show_envirment_effect.h"
#include "battle_stage.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace mortwake {
namespace {

using testing::BattleStage;

/// A stage with an environment manager, an interface camera and one tinted surface.
class EnvirmentManagerTest : public ::testing::Test {
protected:
    // The manager gets its camera before any effect is started, and the wall hangs under Ground
    // before AddParent registers that branch.
    void SetUp() override {
        ui = &stage.world.CreateObject("UICamera").AddComponent<Camera>();
        manager = &stage.world.CreateObject("Envirment").AddComponent<EnvirmentManager>();
        manager->uiCamera = ui;
        SceneObject& ground = stage.world.CreateObject("Ground");
        wall = &ground.AddChild("Wall").AddComponent<MeshRenderer>();
        shared = std::make_shared<Material>();
        shared->SetColor("_Color", Color(0.5f, 0.5f, 0.5f));
        // The renderer is given the shared material; the test keeps its own pointer to it, to tell
        // later whether a tint touched the shared one.
        wall->materials = {shared};
        manager->AddParent(ground, true, true);
    }
    // Turns seconds into whole frames of 0.05 s. Adding 0.5 rounds to the nearest, so 1.9 s gives
    // 38 frames even if the division comes out slightly below.
    void Seconds(float seconds) { stage.Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    Color WallColor() { return wall->GetMaterials()[0]->GetColor("_Color"); }
    EnvirmentEffectConfig Effect(EnvirmentEffectType type, float duration) {
        EnvirmentEffectConfig config;
        config.envirmentType = type;
        config.duration = duration;
        return config;
    }

    static constexpr float kFrame = 0.05f;
    BattleStage stage;
    Camera* ui = nullptr;
    EnvirmentManager* manager = nullptr;
    MeshRenderer* wall = nullptr;
    std::shared_ptr<Material> shared;
};

TEST_F(EnvirmentManagerTest, ATimeEffectLastsRealSecondsAndWaitsForTheResumeToRestore) {
    EXPECT_EQ(manager, EnvirmentManager::Instance());
    manager->StartTimeScale(0.3f, 2);
    EXPECT_FLOAT_EQ(0.3f, Time::Scale());
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(0.3f, Time::Scale());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(1, Time::Scale());  // 1, not what it was before

    manager->StartTimeScale(0.5f, 1);
    stage.scene->SetGameState(GamePlayingState::Paused);
    Time::SetScale(0);
    // The effect's one second runs out during the pause. Restoring the scale then would set the
    // paused game moving, so it has to wait for Playing.
    Seconds(2);
    EXPECT_FLOAT_EQ(0, Time::Scale());  // the pause holds
    stage.scene->SetGameState(GamePlayingState::Playing);
    stage.Step(2);
    EXPECT_FLOAT_EQ(1, Time::Scale());
}

TEST_F(EnvirmentManagerTest, ACameraEffectAddsItsKindWithTheLastValueOfEachNameForItsDuration) {
    CameraEffectConfig config;
    config.effectType = CameraEffectType::自定义效果;
    config.effectSc = "ColorAdjust";
    config.effectValueSc.resize(3);
    config.effectValueSc[0].scName = "_Saturation";
    config.effectValueSc[0].valueType = "float";
    config.effectValueSc[0].SetObjectValue(0.2f);
    config.effectValueSc[1].scName = "_Tint";
    config.effectValueSc[1].valueType = "Color";
    config.effectValueSc[1].SetObjectValue(Color(1, 0, 0, 0.5f));
    // The same name a second time: 0.7 must replace the 0.2 given first.
    config.effectValueSc[2].scName = "_Saturation";
    config.effectValueSc[2].valueType = "float";
    // The text ends at the first zero byte, so this must read as 0.7.
    config.effectValueSc[2].valueByte = {'0', '.', '7', 0, 0};  // spare bytes after the value
    manager->SetCameraEffect(config, 0, 1);
    ASSERT_EQ(1u, ui->postEffects.size());
    const PostEffect& added = ui->postEffects[0];
    EXPECT_EQ("ColorAdjust", added.kind);
    EXPECT_FLOAT_EQ(0.7f, added.floats.at("_Saturation"));
    // The config does not name this value, so it shows the effect being filled with the defaults
    // of its kind.
    EXPECT_FLOAT_EQ(1, added.floats.at("_Brightness"));
    EXPECT_EQ(Color(1, 0, 0, 0.5f), added.colors.at("_Tint"));

    // The manager has to take out its own entry and not clear the list. The reference added points
    // into this vector and is not used after the push, which may move the elements.
    ui->postEffects.push_back({"RadialBlur"});  // somebody else's effect stays
    Seconds(1.1f);
    ASSERT_EQ(1u, ui->postEffects.size());
    EXPECT_EQ("RadialBlur", ui->postEffects[0].kind);

    config.effectSc = "NoSuchKind";
    // An unknown kind adds nothing, so the count stays at the one foreign effect.
    manager->SetCustomEffect(config, 1);
    EXPECT_EQ(1u, ui->postEffects.size());
    manager->ResetCamera();
    config.effectSc = "ColorAdjust";
    manager->SetCustomEffect(config, 1);
    EXPECT_EQ(1u, ui->postEffects.size());  // no more after ResetCamera
}

TEST_F(EnvirmentManagerTest, ASceneEffectTintsAtOnceAndOverItsSpeedThenTheFogReturnsAtOnce) {
    FogSettings& fog = stage.environment->fog;
    fog = {false, Color(0.1f, 0.1f, 0.1f), 10, 50};
    const Color red(1, 0, 0);
    SceneFogConfig dusk{true, Color(0.6f, 0.2f, 0.2f), 5, 30};
    // Fades in over 1 s and holds for 3 s. Half a second later the fog end must lie between the
    // scene's 50 and the effect's 30.
    manager->SetColor(red, dusk, 1, 3);
    EXPECT_EQ(red, stage.environment->sky.tint);  // the sky at once
    EXPECT_TRUE(fog.enabled);
    Seconds(0.5f);
    EXPECT_GT(fog.end, 30.0f);
    EXPECT_LT(fog.end, 50.0f);
    Seconds(0.6f);
    EXPECT_EQ(dusk.fogColor, fog.color);
    EXPECT_FLOAT_EQ(5, fog.start);
    EXPECT_EQ(red, WallColor());
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), shared->GetColor("_Color"));  // only the wall's own copy is tinted

    // A second effect while the first holds must not take the tint for the scene's own look.
    manager->SetColor(Color(0, 0, 1), dusk, 1, 3);
    // The first effect is now 3.1 s old and over, while the second runs to 4.1 s. The four seconds
    // that follow cover its end and the glide back.
    Seconds(2.0f);              // the first ends: fog back at once, the surfaces glide
    EXPECT_FALSE(fog.enabled);  // a fogless scene stays fogless
    EXPECT_EQ(Color(0.1f, 0.1f, 0.1f), fog.color);
    EXPECT_FLOAT_EQ(50, fog.end);
    Seconds(4.0f);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), WallColor());
    EXPECT_EQ(Color::White(), stage.environment->sky.tint);
    EXPECT_FALSE(fog.enabled);
    EXPECT_FALSE(manager->SceneEffectActive());
    EXPECT_EQ(0, stage.NewFaults());
}

// All three effects are set for 10 s and the manager goes after one, so what is undone here was
// undone by its destruction and not by a timer.
TEST_F(EnvirmentManagerTest, ItsDestructionUndoesWhatIsStillOn) {
    Color sky = stage.environment->sky.tint;
    manager->StartTimeScale(0.25f, 10);
    manager->SetColor(Color(0, 1, 0), SceneFogConfig{true, Color::Black(), 1, 2}, 0.5f, 10);
    CameraEffectConfig config{CameraEffectType::自定义效果, "ColorAdjust"};
    manager->SetCustomEffect(config, 10);
    Seconds(1);
    ASSERT_EQ(1u, ui->postEffects.size());
    stage.world.Destroy(manager->Owner());
    // Destroy takes effect with the next frame, so one step comes before the checks.
    stage.Step(1);
    EXPECT_TRUE(ui->postEffects.empty());
    EXPECT_EQ(sky, stage.environment->sky.tint);
    EXPECT_FALSE(stage.environment->fog.enabled);
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(nullptr, EnvirmentManager::Instance());
}

TEST_F(EnvirmentManagerTest, EffectObjectsRunTheirRecordsWhenSwitchedOn) {
    struct Case {
        const char* path;
        std::function<bool()> applied;
    };
    // Each case tells whether its effect shows right now. The size test comes before at(), so an
    // empty effect list gives false and does not throw.
    const Case cases[] = {
        {"Prefabs/Effects/Envirment/SlowTime", [] { return Time::Scale() < 0.5f; }},
        {"Prefabs/Effects/Envirment/ScreenDrain",
         [this] { return ui->postEffects.size() == 1 && ui->postEffects[0].floats.at("_Saturation") < 0.3f; }},
        {"Prefabs/Effects/Envirment/SceneDusk",
         [this] { return stage.environment->sky.tint != Color::White() && stage.environment->fog.enabled; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject* effect = Template::Instantiate(c.path);
        ASSERT_NE(nullptr, effect);
        ASSERT_NE(nullptr, effect->GetComponent<ShowEnvirmentEffect>());
        EXPECT_FALSE(c.applied());  // nothing until its owner switches it on
        effect->SetActive(true);
        EXPECT_TRUE(c.applied());
        // Five seconds outlast every effect in the list, so the next case starts from a scene
        // without one.
        Seconds(5);
        EXPECT_FALSE(c.applied());
    }
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(0, stage.NewFaults());
}

TEST_F(EnvirmentManagerTest, ADelayedActionWaitsGameOrRealTime) {
    struct Tally {
        int real = 0, game = 0;
    };
    Tally tally;
    manager->SetCoroutine({manager, [&tally] { ++tally.real; }}, 0.5f, true);
    manager->SetCoroutine({manager, [&tally] { ++tally.game; }}, 0.5f, false);
    // At scale 0 the 0.6 s pass in real time alone: the real action is due, and the game one
    // starts to count when the scale returns. Both run before the test ends, which matters because
    // they hold tally by reference.
    Time::SetScale(0);
    Seconds(0.6f);
    EXPECT_EQ(1, tally.real);
    EXPECT_EQ(0, tally.game);  // game time stands still
    Time::SetScale(1);
    Seconds(0.6f);
    EXPECT_EQ(1, tally.game);
}

// Each value goes to bytes in one object and is read back in a fresh one that shares nothing but
// the type name and the bytes.
TEST(EffectValueConfig, KeepsNumbersFlagsTextAndColoursThroughItsBytes) {
    const EffectValue values[] = {0.25f, true, std::string("grey"), Color(0.1f, 0.2f, 0.3f, 0.4f)};
    const char* types[] = {"float", "bool", "string", "Color"};
    for (int i = 0; i < 4; ++i) {
        EffectValueConfig written;
        written.valueType = types[i];
        written.SetObjectValue(values[i]);
        EffectValueConfig read;
        read.valueType = types[i];
        read.valueByte = written.valueByte;
        EXPECT_EQ(values[i], read.ObjectValue()) << types[i];
    }
    EffectValueConfig wrong;
    wrong.valueType = "Color";
    // One byte cannot make a colour, so the reader must return an empty value and not a partly
    // filled colour.
    wrong.valueByte = {'1'};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(wrong.ObjectValue()));
}

}  // namespace
}  // namespace mortwake
