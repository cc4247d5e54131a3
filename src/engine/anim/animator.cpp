/*
 * Binds an animator graph to a live scene object. SetGraph checks the graph, builds a rig from the
 * object tree and hands both to the AnimatorPlayer base; Tick then steps that player and copies
 * the resulting pose to scene objects and component fields. Indices tie the parts together:
 * boneObjects_ and written_ run parallel to the rig's bones, floatLinks_ and writtenFloats_ to its
 * floats, so they have to be rebuilt together. Events reach component methods through events_,
 * whose links are made when the graph is set, tried again at start and, while they are still
 * empty, whenever the event fires.
 */
#include "engine/anim/animator.h"

#include <functional>
#include <unordered_set>

#include "engine/anim/animator_system.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(Animator, Component, FIELDS(graph, applyRootMotion));

namespace {

// The components of an object whose described type is, or derives from, the type of this name.
void ForEachComponentOf(const SceneObject& object, std::string_view typeName,
                        const std::function<void(Component&, const TypeInfo&)>& visit) {
    // `visit` gets the component's own type, not the base whose name matched. The break ends the
    // walk up the bases, so a component is visited once at most.
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        for (const TypeInfo* type = Types::OfObject(*component); type; type = type->Base()) {
            if (type->Name() == typeName) {
                visit(*component, *Types::OfObject(*component));
                break;
            }
        }
    }
}

// The float a field path names in a component: "fieldOfView" for a float, "offset.x" or "color.a" for one part
// of a vector or a colour. nullptr when there is none.
float* FloatField(Component& component, const TypeInfo& type, std::string_view path) {
    // The path splits at its first dot: "color.a" gives the name "color" and the part "a", while
    // "fieldOfView" leaves the part empty.
    std::string_view name = path, part;
    if (size_t dot = path.find('.'); dot != std::string_view::npos) {
        name = path.substr(0, dot);
        part = path.substr(dot + 1);
    }
    const FieldInfo* field = type.FindField(name);
    if (!field) return nullptr;
    // A dynamic_cast to void* yields the start of the complete object, whichever base the
    // reference came through, and the field's address is taken from there. The pointer may be read
    // as a float only once the type tests below have passed.
    auto* address = static_cast<float*>(field->Address(dynamic_cast<void*>(&component)));
    if (part.empty()) return field->type == typeid(float) ? address : nullptr;
    if (part.size() != 1) return nullptr;
    // Vectors and colours are runs of floats: x y z w, and r g b a.
    int parts = 0;
    std::string_view names;
    if (field->type == typeid(Vec2)) parts = 2, names = "xy";
    if (field->type == typeid(Vec3)) parts = 3, names = "xyz";
    if (field->type == typeid(Vec4)) parts = 4, names = "xyzw";
    if (field->type == typeid(Color)) parts = 4, names = "rgba";
    // The letter's place is the offset in floats: "a" stands at 3 in "rgba", so "color.a" is
    // address + 3. A field of another type leaves `names` empty, the search finds nothing and the
    // result is nullptr.
    size_t index = names.find(part[0]);
    return index != std::string_view::npos && static_cast<int>(index) < parts ? address + index : nullptr;
}

}  // namespace

void Animator::OnWake() {
    // The handler goes in before a graph starts, so that the first events already find it.
    onEvent = {this, &Animator::CallEvent};
    if (graph) SetGraph(graph);
}

void Animator::OnEnable() {
    GetWorld().Get<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    GetWorld().Get<AnimatorSystem>().Remove(*this);
}

void Animator::OnStart() {
    // Components added after the graph was set are in place now: every event must find its method.
    if (Graph()) LinkEvents(true);
}

// A null graph, or one with a problem, is refused before anything is touched, so the running graph
// goes on undisturbed.
bool Animator::SetGraph(std::shared_ptr<const AnimatorGraph> newGraph) {
    if (!newGraph) {
        log::Error("{}: no graph given", Path());
        return false;
    }
    if (std::string problem = newGraph->Problem(); !problem.empty()) {
        log::Error("{}: animator graph {}: {}", Path(), newGraph->source, problem);
        return false;
    }
    // Bones return to their rest before the new rig reads the tree, so a swap starts from the same pose.
    for (size_t bone = 0; bone < boneObjects_.size(); ++bone) {
        // GetRig() is still the old rig here and boneObjects_ still matches it; BuildRig refills
        // that list further down. Without this step BuildRig would take the last animated pose for
        // the new rest.
        if (SceneObject* object = boneObjects_[bone].TryGet()) {
            const BonePose& rest = GetRig().Bones()[bone].rest;
            object->SetLocalPose(rest.position, rest.rotation);
            object->SetLocalScale(rest.scale);
        }
    }
    for (size_t i = 0; i < floatLinks_.size(); ++i) {
        // Floats go back for the same reason, since BuildRig reads their present value as the
        // rest. `value` points into the component, so the Ref is tested before the pointer is
        // used.
        if (floatLinks_[i].component) *floatLinks_[i].value = GetRig().Floats()[i].rest;
    }
    Rig rig = BuildRig(*newGraph);
    auto factory = [](std::string_view type) -> std::unique_ptr<StateBehaviour> {
        const TypeInfo* info = Types::Find(type);
        return info ? info->NewAs<StateBehaviour>() : nullptr;
    };
    // A copy, because newGraph is moved away below while `setup` still reads the name for its
    // messages.
    const std::string source = newGraph->source;
    auto setup = [&source](StateBehaviour& behaviour, std::string_view type, const Json& settings) {
        const TypeInfo* info = Types::Find(type);
        if (!info) return;
        ReadContext context;
        Describe::ReadFields(*info, dynamic_cast<void*>(&behaviour), settings, context);
        // A bad setting is logged and no more: `setup` returns nothing, so it cannot make the
        // graph fail.
        for (const std::string& error : context.Errors()) log::Error("Animator graph {}: {}: {}", source, type, error);
    };
    if (!AnimatorPlayer::SetGraph(std::move(newGraph), rig, factory, setup)) return false;
    SetRootMotion(applyRootMotion);
    // NAN compares unequal to every number, so the first WritePose writes each bone and float,
    // even where the pose equals the rest.
    written_.assign(GetRig().Bones().size(), BonePose{Vec3(NAN), Quat(NAN, NAN, NAN, NAN), Vec3(NAN)});
    writtenFloats_.assign(GetRig().Floats().size(), NAN);
    // The keys are addresses of events inside the previous graph, so none may stay. Linking with
    // `false` leaves a missing method unlogged here, as its component may still be added before
    // OnStart.
    events_.clear();
    LinkEvents(false);
    return true;
}

// Fills boneObjects_ and floatLinks_ in step with the rig: each AddBone or AddFloat that counts is
// paired with one entry, so an index means the same in both. The graph must have passed Problem(),
// because clip pointers are followed unchecked.
Rig Animator::BuildRig(const AnimatorGraph& data) {
    SceneObject& owner = Owner();
    // Bones are the objects that clips, masks and the humanoid names speak of, with the objects between them and
    // the owner, so that every bone's chain is whole.
    std::vector<std::string_view> names;
    for (const AnimatorGraph::Clip& clip : data.clips) {
        for (const ClipChannel& channel : clip.clip->Channels()) {
            if (channel.property != ClipChannel::Property::Float) names.push_back(channel.target);
        }
    }
    for (const AnimatorGraph::Layer& layer : data.layers)
        names.insert(names.end(), layer.mask.begin(), layer.mask.end());
    names.push_back(data.rootMotionBone);
    for (int human = 0; human < kHumanBoneCount; ++human) names.push_back(HumanBoneName(static_cast<HumanBone>(human)));

    std::unordered_set<const SceneObject*> marked;
    bool ownerMoves = false;
    for (std::string_view name : names) {
        // An empty name stands for the owner, which gets a bone of its own below instead of being
        // searched for.
        if (name.empty()) {
            ownerMoves = true;
            continue;
        }
        // Marks the object and its ancestors up to the owner: a hand under an arm under a spine
        // marks all three. Meeting a marked object means an earlier walk has done the rest. A name
        // that the tree lacks marks nothing and is not reported.
        for (SceneObject* at = owner.FindDeep(name); at && at != &owner; at = at->Parent()) {
            if (!marked.insert(at).second) break;
        }
    }

    Rig rig;
    boneObjects_.clear();
    if (ownerMoves) {
        // Added before the other bones, yet not as their parent: the walk below starts from -1
        // even when the owner has a bone.
        rig.AddBone("", -1, {owner.LocalPosition(), owner.LocalRotation(), owner.LocalScale()});
        boneObjects_.emplace_back(&owner);
    }
    std::function<void(const SceneObject&, int)> visit = [&](const SceneObject& parent, int parentBone) {
        for (const auto& child : parent.Children()) {
            // An object that makes no bone, whether unmarked or refused by AddBone, passes on its
            // parent's index, so that its children hang from the nearest bone above.
            int bone = parentBone;
            if (marked.count(child.get())) {
                int added = rig.AddBone(child->Name(), parentBone,
                                        {child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
                if (added >= 0) {
                    bone = added;
                    boneObjects_.emplace_back(child.get());
                }
            }
            visit(*child, bone);
        }
    };
    visit(owner, -1);

    floatLinks_.clear();
    auto linkFloat = [&](const AnimatorGraph::Clip& clip, const std::string& target, const std::string& field) {
        // Several clips may animate one field, which still gets a single link.
        if (rig.FindFloat(target, field) >= 0) return;
        SceneObject* object = target.empty() ? &owner : owner.FindDeep(target);
        size_t dot = field.find('.');
        float* value = nullptr;
        Component* holder = nullptr;
        if (object && dot != std::string::npos) {
            // For "Placement.offset.x" the type name is "Placement" and FloatField gets
            // "offset.x". The first component that has the field wins; the test on `value` skips
            // the others.
            ForEachComponentOf(*object, std::string_view(field).substr(0, dot),
                               [&](Component& component, const TypeInfo& type) {
                                   if (value) return;
                                   value = FloatField(component, type, std::string_view(field).substr(dot + 1));
                                   if (value) holder = &component;
                               });
        }
        if (!value) {
            log::Warning("{}: clip '{}' animates '{}' of '{}', which {} lacks", data.source, clip.name, field, target,
                         owner.Path());
            return;
        }
        rig.AddFloat(target, field, *value);
        floatLinks_.push_back({Ref<Component>(holder), value});
    };
    for (const AnimatorGraph::Clip& clip : data.clips) {
        for (const ClipChannel& channel : clip.clip->Channels()) {
            if (channel.property == ClipChannel::Property::Float) linkFloat(clip, channel.target, channel.field);
        }
        for (const AnimatorGraph::FieldCurve& curve : clip.fieldCurves) linkFloat(clip, curve.target, curve.field);
    }
    return rig;
}

SceneObject* Animator::BoneObject(int bone) const {
    if (bone < 0 || static_cast<size_t>(bone) >= boneObjects_.size()) return nullptr;
    return boneObjects_[bone].TryGet();
}

void Animator::Tick(float deltaTime) {
    if (!Graph()) return;
    SceneObject& owner = Owner();
    // The order matters. The player learns the owner's present world pose before it steps, and the
    // pose is written before the deltas are added, so that a bone for the owner itself does not
    // overwrite this frame's root motion.
    SetWorldPose(owner.Position(), owner.Rotation());
    Update(deltaTime);
    WritePose();
    if (onRootMotion) return;
    if (DeltaPosition() != Vec3(0)) owner.SetPosition(owner.Position() + DeltaPosition());
    // The delta stands on the left, so it turns the owner about world axes. Normalising keeps
    // rounding errors from building up over many frames.
    if (DeltaRotation() != Quat(1, 0, 0, 0)) owner.SetRotation(glm::normalize(DeltaRotation() * owner.Rotation()));
}

void Animator::WritePose() {
    const Pose& pose = CurrentPose();
    for (size_t bone = 0; bone < boneObjects_.size(); ++bone) {
        const BonePose& now = pose.bones[bone];
        // Compares with what was last written, not with what the object holds now. A bone whose
        // animated pose stands still is therefore left alone, even when other code has moved it.
        if (now == written_[bone]) continue;
        SceneObject* object = boneObjects_[bone].TryGet();
        if (!object) continue;
        if (now.position != written_[bone].position || now.rotation != written_[bone].rotation) {
            object->SetLocalPose(now.position, now.rotation);
        }
        if (now.scale != written_[bone].scale) object->SetLocalScale(now.scale);
        written_[bone] = now;
    }
    for (size_t i = 0; i < floatLinks_.size(); ++i) {
        if (pose.floats[i] == writtenFloats_[i] || !floatLinks_[i].component) continue;
        *floatLinks_[i].value = pose.floats[i];
        writtenFloats_[i] = pose.floats[i];
    }
}

void Animator::LinkEvents(bool report) {
    for (const AnimatorGraph::Clip& clip : Graph()->clips) {
        for (const AnimatorGraph::Event& event : clip.events) {
            EventLink& link = events_[&event];
            // A link that has targets is kept, so the call from OnStart looks again only for
            // events that found none. `reported` holds the error to one for each link.
            if (link.targets.empty()) Resolve(event, link);
            if (report && link.targets.empty() && !link.reported) {
                link.reported = true;
                log::Error("{}: no component of {} has method '{}'", event.place, Owner().Path(), event.method);
            }
        }
    }
}

// Fills the link from scratch, since it can run several times for one event. An event without an
// argument leaves `arguments` empty.
void Animator::Resolve(const AnimatorGraph::Event& event, EventLink& link) {
    link.arguments.clear();
    if (auto* number = std::get_if<int>(&event.argument)) link.arguments.emplace_back(*number);
    if (auto* number = std::get_if<float>(&event.argument)) link.arguments.emplace_back(*number);
    if (auto* text = std::get_if<std::string>(&event.argument)) link.arguments.emplace_back(*text);
    link.targets.clear();
    // Each live component that has the method becomes a target, so one event can call several.
    for (const auto& component : Owner().Components()) {
        if (!component->IsAlive()) continue;
        const TypeInfo* type = Types::OfObject(*component);
        const MethodInfo* method = type ? type->FindMethod(event.method) : nullptr;
        if (!method) continue;
        link.targets.push_back({Ref<Component>(component.get()), method, dynamic_cast<void*>(component.get())});
    }
}

void Animator::CallEvent(const AnimatorGraph::Event& event) {
    auto found = events_.find(&event);
    if (found == events_.end()) return;
    EventLink& link = found->second;
    // Finds a component that was added after the start, but only while the link is empty: once
    // there is a target, later components are not looked for.
    if (link.targets.empty()) Resolve(event, link);
    for (const MethodTarget& target : link.targets) {
        if (!target.component) continue;
        // A method that takes nothing still hears an event that carries an argument.
        std::span<const Value> arguments(link.arguments);
        if (target.method->parameters.empty()) arguments = {};
        std::string error;
        if (!target.method->Call(target.self, arguments, &error)) {
            log::Warning("{}: {} on {}: {}", event.place, event.method, Owner().Path(), error);
        }
    }
}

}  // namespace mortwake
