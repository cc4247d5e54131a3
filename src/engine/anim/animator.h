#pragma once
// The component that animates a scene object from an animator graph.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_player.h"
#include "engine/core/describe.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Poses an object's descendants (bones, found by name), the object itself (the clip target "") and float fields
/// of their components ("Camera.fieldOfView", "Placement.offset.x", "Graphic.color.a") from an animator graph, and
/// calls the methods its events name on the object's components. It runs in the animation phase whether or not anything
/// sees it. Root motion, when on, goes to onRootMotion if that is set and moves the object otherwise; so does target
/// matching.
class Animator : public Component, public AnimatorPlayer {
public:
    std::shared_ptr<AnimatorGraph> graph;  ///< Started when the animator wakes.
    bool applyRootMotion = false;  ///< Root motion from the start of each graph; SetRootMotion changes it after.

    /// Starts a graph on this object's tree; also swaps the graph at run time. The rig is read from the tree as it
    /// stands, each bone's present pose being its rest.
    bool SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    /// Steps and poses by `deltaTime` game seconds; the animation phase calls it each frame.
    void Tick(float deltaTime);

    /// The object a rig bone moves, or nullptr when it is gone.
    SceneObject* BoneObject(int bone) const;
    SceneObject* HumanBoneObject(HumanBone bone) const { return BoneObject(GetRig().HumanBoneIndex(bone)); }

private:
    struct FloatLink {
        Ref<Component> component;
        float* value = nullptr;
    };
    struct MethodTarget {
        Ref<Component> component;
        const MethodInfo* method = nullptr;
        void* self = nullptr;  ///< The component as its described type.
    };
    struct EventLink {
        std::vector<MethodTarget> targets;
        std::vector<Value> arguments;
        bool reported = false;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Rig BuildRig(const AnimatorGraph& data);
    void LinkEvents(bool report);
    void Resolve(const AnimatorGraph::Event& event, EventLink& link);
    void CallEvent(const AnimatorGraph::Event& event);
    void WritePose();

    std::vector<Ref<SceneObject>> boneObjects_;
    std::vector<FloatLink> floatLinks_;
    std::vector<BonePose> written_;
    std::vector<float> writtenFloats_;
    std::unordered_map<const AnimatorGraph::Event*, EventLink> events_;
};

}  // namespace mortwake
