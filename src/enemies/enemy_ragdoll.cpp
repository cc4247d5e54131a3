/*
 * Switches a body between animated and physics-driven, and burns it away after a delay.
 * StartDissolve starts a routine that swaps in the dissolve shader and raises a flag; from then on
 * OnFrame advances the threshold until OnDissolveComplete tells the enemy, stills the bodies and
 * restores the pose. Shader changes go through Skins, a cached list pairing each material with the
 * shader it had when gathered, which lets glowing parts get their own shader back after a burn.
 */
#include "enemies/enemy_ragdoll.h"

#include <cmath>

#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(RagdollState, Ragdolled, Animated);
DESCRIBE(EnemyRagdoll, Component,
         FIELDS(outLineColor, allRigidbody, allColliders, allJoints, boneRotation, dissvolveDelay, dissolveTime,
                outlineFactor, shaderBlink, specialShder, _emissionSpeed, extraRenderer, state));

namespace {

constexpr const char* kGlowShader = "Unlit";
const Color kDissolveEdge{1, 0.352f, 0, 0};
constexpr float kColorFactor = 0.556f;
constexpr float kDissolveEdgeWidth = 0.112f;

}  // namespace

void EnemyRagdoll::SetRagdollState(RagdollState next) {
    state = next;
    const bool animated = next == RagdollState::Animated;
    for (size_t i = 0; i < allRigidbody.size(); ++i) {
        if (RigidBody* body = allRigidbody[i].TryGet()) {
            body->isKinematic = animated;
            body->useGravity = !animated;
            if (animated) {
                body->Sleep();
            } else {
                body->WakeUp();
            }
        }
        // Colliders pair with bodies by index, so the two lists must share an order; a collider
        // past the last body is not reached.
        if (i < allColliders.size()) {
            if (Collider* shape = allColliders[i].TryGet()) shape->isTrigger = animated;
        }
    }
    ChangeLayer(Owner(), animated ? kAliveLayer : kDeadLayer);
    // This also undoes an earlier burn: the ordinary shader returns and the body casts shadows
    // again.
    ChangeShader(false);
}

void EnemyRagdoll::ChangeLayer(SceneObject& object, int layer) {
    // Ends the walk here, so everything below a kept object retains its layer too.
    if (object.Layer() == kKeptLayer) return;
    object.SetLayer(layer);
    for (const auto& child : object.Children()) ChangeLayer(*child, layer);
}

void EnemyRagdoll::AddForce(SceneObject* hurtBone, const Vec3& direction, float force) {
    if (!hurtBone) return;
    for (const Ref<RigidBody>& entry : allRigidbody) {
        RigidBody* body = entry.TryGet();
        // Only the first body sitting on the hurt bone itself is pushed; a bone without one gets
        // no push.
        if (body && &body->Owner() == hurtBone) {
            body->AddVelocityChange(direction * force);
            return;
        }
    }
}

void EnemyRagdoll::StartDissolve() {
    startDissolve = false;
    percent = 0;
    dissolveCount = dissvolveDelay;
    if (Owner().ActiveInHierarchy()) StartRoutine(DissolveLater());
}

Routine EnemyRagdoll::DissolveLater() {
    co_await Seconds(dissvolveDelay);
    // The shader goes in before the flag is raised, so the first threshold OnFrame writes reaches
    // the dissolve shader.
    ChangeShader(true);
    startDissolve = true;
    startDissolveTime = static_cast<float>(Time::Now());
}

void EnemyRagdoll::OnFrame() {
    if (startDissolve) {
        // With a dissolveTime of 2, a frame of 0.5 seconds adds 0.25, so four such frames reach 1.
        percent += (1 / dissolveTime) * Time::Delta();
        SetDissolvePercent(percent);
        if (percent >= 1) {
            // Lowered so that completion runs once per burn; blinking, held back by the return
            // below while burning, can then resume on the next frame.
            startDissolve = false;
            OnDissolveComplete();
        }
        return;
    }
    if (shaderBlink) {
        // A triangle wave of period 2 between 0 and 1.
        const float phase = std::fmod(static_cast<float>(Time::Now()) * _emissionSpeed, 2.0f);
        // Phase 0.5 gives 0.5, 1 gives 1 and 1.5 falls back to 0.5; a full cycle lasts 2 /
        // _emissionSpeed seconds.
        _pingpong = phase <= 1 ? phase : 2 - phase;
        for (Skin& skin : Skins()) skin.material->SetFloat("_EmissionSpeed", _pingpong);
    }
}

void EnemyRagdoll::SetDissolvePercent(float value) {
    for (Skin& skin : Skins()) skin.material->SetFloat("_DissolveThreshold", value);
}

void EnemyRagdoll::OnDissolveComplete() {
    if (BaseEnemy* owner = Enemy()) owner->OnDissolveComplete();
    for (const Ref<RigidBody>& entry : allRigidbody) {
        if (RigidBody* body = entry.TryGet()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
            body->Sleep();
        }
    }
    // Bones go back after the bodies are stilled, so that no leftover motion carries into the
    // restored pose.
    ResetBones();
}

void EnemyRagdoll::ResetBones() {
    Owner().SetRotation(Quat(1, 0, 0, 0));
    // Joints and rotations match by index, and the shorter list sets the end.
    for (size_t i = 0; i < allJoints.size() && i < boneRotation.size(); ++i) {
        if (Joint* joint = allJoints[i].TryGet()) joint->Owner().SetLocalEulerAngles(boneRotation[i]);
    }
}

std::vector<EnemyRagdoll::Skin>& EnemyRagdoll::Skins() {
    if (!enemy_) enemy_ = GetComponent<BaseEnemy>();
    Renderer* body = enemy_ ? enemy_->combinedRenderer.TryGet() : nullptr;
    // Rebuilds when the enemy's combined renderer changes, or when there is one and the cache is
    // empty. The extra renderers are gathered only in such a rebuild.
    if (body != skinnedFor_.TryGet() || (skins_.empty() && body)) {
        // Instances of the body's own materials, made once per renderer, remember the shaders they came with.
        skins_.clear();
        skinnedFor_ = body;
        std::vector<Renderer*> renderers;
        if (body) renderers.push_back(body);
        for (const Ref<Renderer>& extra : extraRenderer) {
            if (Renderer* renderer = extra.TryGet()) renderers.push_back(renderer);
        }
        for (Renderer* renderer : renderers) {
            // The shader is noted before any swap, since afterwards the material would report the
            // swapped one.
            for (const auto& material : renderer->GetMaterials())
                skins_.push_back({material.get(), material->GetShader()});
        }
    }
    return skins_;
}

void EnemyRagdoll::SetShader(const std::string& name, bool keepGlow) {
    std::shared_ptr<Shader> shader = Shader::Find(name);
    for (Skin& skin : Skins()) {
        // Tested on the original shader and not the current one, so a glowing part that took the
        // dissolve shader gets its own back.
        const bool glow = skin.original && skin.original->Name() == kGlowShader;
        skin.material->SetShader(keepGlow && glow ? skin.original : shader);
    }
}

void EnemyRagdoll::ChangeShader(bool isDissolve) {
    if (!enemy_) enemy_ = GetComponent<BaseEnemy>();
    if (!isDissolve) {
        if (Renderer* body = enemy_ ? enemy_->combinedRenderer.TryGet() : nullptr) {
            body->shadowCasting = ShadowCasting::On;
        }
        SetShader(specialShder.empty() ? kCommonShader : specialShder, true);
        return;
    }
    SetShader(kDissolveShader, false);
    // A body burning away leaves no shadow behind.
    if (Renderer* body = enemy_ ? enemy_->combinedRenderer.TryGet() : nullptr) body->shadowCasting = ShadowCasting::Off;
    if (!dissolveMap_) dissolveMap_ = Resources::Load<Texture>(kDissolveMap);
    for (Skin& skin : Skins()) {
        Material& material = *skin.material;
        material.SetColor("_Diffuse", Color::White());
        material.SetColor("_DissolveColor", Color::Black());
        material.SetColor("_DissolveEdgeColor", kDissolveEdge);
        if (dissolveMap_) material.SetTexture("_DissolveMap", dissolveMap_);
        // Matches percent, which starts at 0; a material left at 1 by an earlier burn would
        // otherwise begin at the end.
        material.SetFloat("_DissolveThreshold", 0);
        material.SetFloat("_ColorFactor", kColorFactor);
        material.SetFloat("_DissolveEdge", kDissolveEdgeWidth);
    }
}

void EnemyRagdoll::ChangeShaderAimed(bool aimed) {
    if (!aimed) {
        ChangeShader(false);
        return;
    }
    SetShader(kAimShader, true);
    for (Skin& skin : Skins()) {
        skin.material->SetColor("_OutLineColor", outLineColor);
        skin.material->SetFloat("_Factor", outlineFactor);
    }
}

}  // namespace mortwake
