#pragma once
// Plays an animator graph on a rig: parameters, layers, transitions, events, behaviours, root motion and IK.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.h"
#include "engine/anim/rig.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/action.h"

namespace mortwake {

/// The state machine of one animated thing, in plain data: each Update steps the graph and leaves a pose of the
/// rig that its owner writes to bones, objects and fields. Animation decides when states end, so every event and
/// every exit is delivered, however long the frame.
class AnimatorPlayer {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>(std::string_view type)>;
    /// Gives a new behaviour the values the graph sets on it (a JSON object; null when it sets none).
    using BehaviourSetup = std::function<void(StateBehaviour&, std::string_view type, const Json& settings)>;

    /// An IK goal for a hand (or any bone with a parent and grandparent), in world space.
    struct Goal {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    /// Turning the chest and head towards a point, in world space.
    struct LookAt {
        Vec3 target{0};
        float weight = 0;
        float bodyWeight = 0.3f;  ///< Share of the turn taken by the chest.
        float maxDegrees = 70;
    };

    /// Called for each event a clip passes; the owner calls the method by name.
    Action<const AnimatorGraph::Event&> onEvent;
    /// Travel of this update in world space, when root motion is on. Without a callback the owner applies it.
    Action<const Vec3&, const Quat&> onRootMotion;

    AnimatorPlayer() = default;
    AnimatorPlayer(const AnimatorPlayer&) = delete;
    AnimatorPlayer& operator=(const AnimatorPlayer&) = delete;

    /// Starts a graph on a rig, every layer in its default state and every parameter at its starting value.
    /// The states of the graph before hear their exit. A graph with a problem is refused, logged with its file.
    bool SetGraph(std::shared_ptr<const AnimatorGraph> graph, const Rig& rig, const BehaviourFactory& factory = {},
                  const BehaviourSetup& setup = {});
    const AnimatorGraph* Graph() const { return graph_.get(); }
    const Rig& GetRig() const { return rig_; }

    /// Steps by `deltaTime` seconds times Speed(), then poses.
    void Update(float deltaTime);
    const Pose& CurrentPose() const { return pose_; }

    // Parameters. A missing name or a wrong type is logged and ignored.
    int ParameterIndex(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Moves the float towards `value` by one damped step of `deltaTime`; each call takes a step.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaTime);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Latches until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Playing.
    /// Jumps to a state at a normalised time. An empty name does nothing; a missing one is logged.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0);
    float Speed() const { return speed_; }
    void SetSpeed(float speed);  ///< 0 freezes every layer.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // What plays.
    /// The state a layer plays, or the one it fades to when it fades from a frozen pose.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state a layer fades to; `state` is -1 when it is not fading.
    AnimatorStateInfo NextState(int layer = 0) const;
    std::string_view CurrentStateName(int layer = 0) const { return CurrentState(layer).name; }
    float NormalizedTime(int layer = 0) const { return CurrentState(layer).normalizedTime; }
    bool IsInTransition(int layer = 0) const;
    /// Seconds of a clip of the graph, or 0 when it has none of that name.
    float ClipLength(std::string_view clip) const;

    // Behaviours, one set per player.
    const std::vector<std::unique_ptr<StateBehaviour>>& Behaviours() const { return behaviours_; }
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    // Root motion and matching. The owner tells where its object stands before each update.
    void SetRootMotion(bool on) { rootMotion_ = on; }
    bool RootMotion() const { return rootMotion_; }
    void SetWorldPose(const Vec3& position, const Quat& rotation);
    /// Moves the object over the normalised times [start, end] of the current state of layer 0 so that `bone`
    /// stands at `position` when `end` is reached. Cancelled when that state ends.
    void MatchTarget(const Vec3& position, int bone, float start, float end, float weight = 1);
    bool IsMatchingTarget() const { return match_.bone >= 0; }
    /// This update's travel of the object in world space, root motion and matching together, and its turn about
    /// the world's up, which the root bone's heading hands over.
    const Vec3& DeltaPosition() const { return deltaPosition_; }
    const Quat& DeltaRotation() const { return deltaRotation_; }

    // After posing: look-at, then the IK goals.
    void SetLookAt(const LookAt& lookAt) { lookAt_ = lookAt; }
    /// A goal for `bone` (a hand), moved by its parent and grandparent; weights of 0 turn it off.
    void SetGoal(int bone, const Goal& goal);
    /// Object-space position and rotation of a bone in the current pose.
    Vec3 BonePosition(int bone) const;
    Quat BoneRotation(int bone) const;

private:
    struct Playing {
        int state = -1;
        float time = 0, previous = 0;  ///< Normalised; `previous` is where this update began.
        bool fresh = true;             ///< Entered this update, so an event at its very start still counts.
    };
    struct LayerRun {
        Playing current, next;
        bool fading = false, fromSnapshot = false;
        float elapsed = 0, duration = 0;  ///< Seconds of the cross-fade.
        float weight = 1;
        std::vector<char> mask;  ///< Per bone: moved by this layer.
        Pose snapshot;           ///< The pose an interrupted fade froze at.
    };
    struct ClipBinding {
        std::vector<int> slots;       ///< Per channel: bone or float index, -1 when the rig lacks the target.
        std::vector<int> fieldSlots;  ///< Per field curve: float index, or -1.
        int rootChannel = -1;         ///< The position channel of the root-motion bone.
        int rootTurnChannel = -1;     ///< Its rotation channel.
        float length = 0;
    };
    struct Leaf {
        int clip;
        float weight;
    };
    struct BehaviourRange {
        size_t begin = 0, end = 0;
    };

    const AnimatorGraph::State& StateOf(int layer, int state) const { return graph_->layers[layer].states[state]; }
    int ParameterFor(std::string_view name, AnimatorGraph::ParameterType type, std::string_view call) const;

    void StepLayer(int layer, float deltaTime);
    void Advance(int layer, Playing& playing, float deltaTime);
    void FireEvents(const Playing& playing, int layer);
    bool TryTransitions(int layer);
    bool Ready(const AnimatorGraph::Transition& transition, const Playing& from, bool loop) const;
    void Begin(int layer, int to, float seconds, float offset);
    void Enter(int layer, Playing& playing, int state, float normalizedTime);
    void Exit(int layer, const Playing& playing);
    enum class Notice { Enter, Update, Exit };
    void Notify(int layer, const Playing& playing, Notice notice);

    void GatherLeaves(int motion, float weight, std::vector<Leaf>& out) const;
    float StateLength(int layer, int state, std::vector<Leaf>& scratch) const;
    void EvaluateLayer(int layer, float layerWeight, Pose& out);
    void EvaluateState(int layer, const Playing& playing, float weight, Pose& out);
    void SampleLeaf(const Leaf& leaf, float normalized, Pose& out) const;
    void AddRootTravel(const Leaf& leaf, const Playing& playing, bool loop, float weight);
    /// Degrees about up that a root-bone rotation turns the body away from its rest heading.
    float Heading(const Quat& rootRotation) const;
    void Compose();
    void ApplyCurves();
    void ApplyRootMotion();
    void ApplyAfterPose();
    void ComputeObjectSpace();
    void ReplaceObjectRotation(int bone, const Quat& objectRotation);
    void Sanitize();
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;

    std::shared_ptr<const AnimatorGraph> graph_;
    Rig rig_;
    std::vector<ClipBinding> bindings_;
    std::vector<LayerRun> layers_;
    std::vector<float> parameters_, velocities_;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    std::vector<std::vector<BehaviourRange>> behaviourRanges_;  ///< Per layer, per state.
    float speed_ = 1;

    // Scratch, sized once per graph so that a steady update allocates nothing.
    Pose pose_, layerPose_, statePose_, leafPose_;
    std::vector<Leaf> leaves_;
    mutable std::vector<Leaf> queryLeaves_;
    std::vector<float> curveSums_, curveWeights_;
    std::vector<Vec3> objectPositions_, objectScales_;
    std::vector<Quat> objectRotations_, restObjectRotations_;
    Pose restPose_;
    bool updating_ = false, collect_ = false;

    bool rootMotion_ = false;
    int rootBone_ = -1;
    Vec3 rootTravel_{0};                   ///< This update's travel in object space, as the clips face at its start.
    float rootTurn_ = 0;                   ///< This update's turn about up, degrees.
    bool rootTurns_ = false;               ///< Some clip turns the root bone, so its heading goes to the object.
    Quat restParentRotation_{1, 0, 0, 0};  ///< Of the root bone's parent in object space, at rest.
    Vec3 restParentScale_{1};
    Vec3 worldPosition_{0};
    Quat worldRotation_{1, 0, 0, 0};
    Vec3 deltaPosition_{0};
    Quat deltaRotation_{1, 0, 0, 0};
    struct Match {
        Vec3 position{0};
        int bone = -1, state = -1;
        float start = 0, end = 1, weight = 1;
    } match_;

    /// Plays asked for while the player is moving a layer between states (by a behaviour hearing it), run after.
    struct Request {
        int layer, state;
        float seconds, time;
    };
    std::vector<Request> requests_;
    int busy_ = 0;
    int drainRounds_ = 0;
    void Drain();

    LookAt lookAt_;
    std::vector<std::pair<int, Goal>> goals_;
};

}  // namespace mortwake
