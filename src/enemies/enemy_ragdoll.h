#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class BaseEnemy;
class Collider;
class Joint;
class Material;
class Renderer;
class RigidBody;
class SceneObject;
class Shader;
class Texture;

/// Whether an enemy's body is posed by its animator or falls as physical bodies.
enum class RagdollState { Ragdolled = 0, Animated = 1 };

/// An enemy's body as a whole: animated or a ragdoll, thrown along the killing shot, outlined while the player
/// aims at it, and dissolved after death, which sends the enemy back to its pool.
class EnemyRagdoll : public Component {
public:
    static constexpr const char* kCommonShader = "Mobile/Diffuse";
    static constexpr const char* kDissolveShader = "Custom/Dissolve";
    static constexpr const char* kAimShader = "Custom/OutLine4";
    static constexpr const char* kDissolveMap = "Texture/DissolveTemplete";
    static constexpr int kAliveLayer = 9;
    static constexpr int kDeadLayer = 30;
    static constexpr int kKeptLayer = 10;  ///< Weapons and attack boxes keep their own layers.

    Color outLineColor{1, 0.3137255f, 0.14509805f, 1};
    std::vector<Ref<RigidBody>> allRigidbody;  ///< One per ragdoll bone.
    std::vector<Ref<Collider>> allColliders;   ///< Same order and length as allRigidbody.
    std::vector<Ref<Joint>> allJoints;
    std::vector<Vec3> boneRotation;  ///< Rest local Euler angles of each joint's bone, same order.
    float dissvolveDelay = 1;        ///< Seconds from death to the start of dissolving.
    float dissolveTime = 1;          ///< Seconds the dissolve takes.
    float outlineFactor = 0.013f;
    bool shaderBlink = false;  ///< The body's glow pulses while it lives.
    std::string specialShder;  ///< The normal shader; empty for kCommonShader.
    float _emissionSpeed = 1;
    std::vector<Ref<Renderer>> extraRenderer;
    RagdollState state = RagdollState::Ragdolled;
    float dissolveCount = -1;
    bool startDissolve = false;
    float startDissolveTime = 0;
    float percent = 0;
    float _pingpong = 0;

    BaseEnemy* Enemy() const { return enemy_.TryGet(); }
    void SetEnemy(BaseEnemy* owner) { enemy_ = owner; }
    void SetRagdollState(RagdollState next);
    /// An instant change of velocity (independent of mass) to the body on `hurtBone`, if it has one.
    void AddForce(SceneObject* hurtBone, const Vec3& direction, float force);
    void StartDissolve();
    void SetDissolvePercent(float value);
    void OnDissolveComplete();
    void ResetBones();
    void ChangeShader(bool isDissolve);
    void ChangeShaderAimed(bool aimed);
    /// Sets the layer of `object` and its subtree, except below objects on kKeptLayer.
    static void ChangeLayer(SceneObject& object, int layer);

private:
    void OnFrame() override;
    Routine DissolveLater();
    /// The body's materials, each with the shader it was made with.
    struct Skin {
        Material* material;
        std::shared_ptr<Shader> original;
    };
    std::vector<Skin>& Skins();
    void SetShader(const std::string& name, bool keepGlow);

    Ref<BaseEnemy> enemy_;
    std::vector<Skin> skins_;
    Ref<Renderer> skinnedFor_;
    std::shared_ptr<Texture> dissolveMap_;
};

}  // namespace mortwake
