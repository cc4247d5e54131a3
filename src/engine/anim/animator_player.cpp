/*
 * Plays an AnimatorGraph on a Rig. Update first steps the layers, which advances time, fires
 * events and takes transitions. It then composes the pose, writes curve values back to parameters,
 * extracts root motion, and applies look-at and limb goals before replacing values that are not
 * finite. The stages share parameters_, pose_ and the object-space arrays, so their order matters.
 * State changes go through Begin. While busy_ is raised, plays asked for by callbacks wait in
 * requests_ until Drain runs them. SetGraph must succeed before Update does anything.
 */
#include "engine/anim/animator_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ik.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace mortwake {
namespace {

using ParameterType = AnimatorGraph::ParameterType;
using Motion = AnimatorGraph::Motion;

// A motion shorter than this counts as this long, so that normalised time stays finite.
constexpr float kShortestSeconds = 1e-3f;
// Below this, a weight in a blend is treated as none.
constexpr float kNoWeight = 1e-5f;

// The position within a pass, in [0, 1). Floor rather than truncation keeps this true for time
// running backwards: -0.25 gives 0.75. A whole number gives 0, the start of a pass and not its
// end.
float Fraction(float time) {
    return time - std::floor(time);
}

// Both q and -q stand for the same rotation, so the target is negated when it lies on the far side
// and the blend takes the shorter way. If the sum nearly cancels it cannot be normalised, and
// `from` is returned.
Quat Nlerp(const Quat& from, const Quat& to, float t) {
    Quat target = glm::dot(from, to) < 0 ? -to : to;
    Quat q = from * (1 - t) + target * t;
    float length = glm::length(q);
    return length > math::kEpsilon ? q / length : from;
}

// Moves `into` towards `with` in place: t = 0 leaves it as it is, and t = 1 reaches `with`, up to
// the sign of the rotation.
void Blend(BonePose& into, const BonePose& with, float t) {
    into.position += (with.position - into.position) * t;
    into.rotation = Nlerp(into.rotation, with.rotation, t);
    into.scale += (with.scale - into.scale) * t;
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Weights of the samples of a 2D blend by gradient bands: each sample loses weight as the point moves past it
// towards any other sample. Writes one weight per child, summing to 1.
void GradientBandWeights(const std::vector<Motion::Child>& children, Vec2 point, float* weights) {
    float total = 0;
    // With samples at (0,0) and (1,0) and the point at (0.25,0), the first gets 1 - 0.25 = 0.75
    // and the second 1 - 0.75 = 0.25. With the point at (2,0), the first falls to -1 and is cut to
    // 0 below, while the second stays capped at 1, so points outside the samples do not
    // extrapolate.
    for (size_t i = 0; i < children.size(); ++i) {
        float weight = 1;
        for (size_t j = 0; j < children.size() && weight > 0; ++j) {
            if (i == j) continue;
            Vec2 edge = children[j].position - children[i].position;
            float lengthSquared = glm::dot(edge, edge);
            // Samples at the same place have no direction between them, and dividing by their
            // distance would blow up. They do not reduce each other, so they end with equal
            // weights.
            if (lengthSquared < math::kEpsilon) continue;
            weight = std::min(weight, 1 - glm::dot(point - children[i].position, edge) / lengthSquared);
        }
        weights[i] = std::max(0.0f, weight);
        total += weights[i];
    }
    // When every weight came out as 0 there is nothing to divide by, so the first child takes
    // everything and the weights still sum to 1.
    for (size_t i = 0; i < children.size(); ++i) weights[i] = total > 0 ? weights[i] / total : (i == 0 ? 1 : 0);
}

}  // namespace

// Replaces everything that depends on the graph: clip bindings, masks, parameters, behaviours and
// the running states. All refusals come before the first change, so on false the graph that was
// playing carries on untouched.
bool AnimatorPlayer::SetGraph(std::shared_ptr<const AnimatorGraph> graph, const Rig& rig,
                              const BehaviourFactory& factory, const BehaviourSetup& setup) {
    if (updating_) {
        log::Error("Animator: the graph cannot change during its own update");
        return false;
    }
    if (!graph) {
        log::Error("Animator: no graph given");
        return false;
    }
    if (std::string problem = graph->Problem(); !problem.empty()) {
        log::Error("Animator graph {}: {}", graph->source, problem);
        return false;
    }
    // Raised until every layer has entered its default state. Plays requested by behaviours in
    // OnExit or OnEnter are queued instead of starting on layers that are only half set up.
    ++busy_;
    // The old states leave while the old graph, its behaviours and their ranges are still in
    // place, since Exit looks all of them up.
    if (graph_) {
        for (size_t layer = 0; layer < layers_.size(); ++layer) {
            LayerRun& run = layers_[layer];
            if (run.current.state >= 0) Exit(static_cast<int>(layer), run.current);
            if (run.fading) Exit(static_cast<int>(layer), run.next);
        }
    }
    // What the old graph's behaviours asked for as they left belongs to the old graph.
    requests_.clear();

    graph_ = std::move(graph);
    rig_ = rig;
    restPose_ = rig_.RestPose();
    // The scratch poses must have the same numbers of bones and floats as the rest pose, because
    // later code copies into them without resizing. Each has its own user: layerPose_ in Compose,
    // statePose_ in EvaluateLayer and leafPose_ in EvaluateState.
    pose_ = layerPose_ = statePose_ = leafPose_ = restPose_;
    const size_t boneCount = rig_.Bones().size();

    bindings_.clear();
    // Names are looked up once here, so that sampling works with indices only. bindings_ runs
    // parallel to the graph's clips, `slots` to a clip's channels and `fieldSlots` to its field
    // curves.
    for (const AnimatorGraph::Clip& clip : graph_->clips) {
        ClipBinding binding;
        binding.length = std::max(kShortestSeconds, clip.clip->Length());
        for (const ClipChannel& channel : clip.clip->Channels()) {
            bool isFloat = channel.property == ClipChannel::Property::Float;
            int slot = isFloat ? rig_.FindFloat(channel.target, channel.field) : rig_.FindBone(channel.target);
            // The size of `slots` before the push below is the index of this channel, so these two
            // remember which channels of the clip carry the root's position and rotation.
            if (!isFloat && channel.target == graph_->rootMotionBone) {
                if (channel.property == ClipChannel::Property::Position)
                    binding.rootChannel = int(binding.slots.size());
                if (channel.property == ClipChannel::Property::Rotation) {
                    binding.rootTurnChannel = int(binding.slots.size());
                }
            }
            // A slot is stored even when the rig lacks the target. Leaving it out would shift
            // every later channel onto the wrong bone; SampleLeaf skips negative slots instead.
            binding.slots.push_back(slot);
        }
        for (const AnimatorGraph::FieldCurve& curve : clip.fieldCurves) {
            binding.fieldSlots.push_back(rig_.FindFloat(curve.target, curve.field));
        }
        bindings_.push_back(std::move(binding));
    }
    rootBone_ = rig_.FindBone(graph_->rootMotionBone);
    rootTurns_ =
        std::any_of(bindings_.begin(), bindings_.end(), [](const ClipBinding& b) { return b.rootTurnChannel >= 0; });

    layers_.assign(graph_->layers.size(), {});
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        const AnimatorGraph::Layer& data = graph_->layers[layer];
        LayerRun& run = layers_[layer];
        // The base layer has full weight whatever the graph says, and SetLayerWeight keeps it so.
        run.weight = layer == 0 ? 1 : data.weight;
        run.snapshot = restPose_;
        // A layer that names no bones drives all of them. Otherwise the mask starts empty and each
        // named bone adds itself and what hangs below it; if the model has none of the named
        // bones, the layer moves no bone at all.
        run.mask.assign(boneCount, data.mask.empty() ? 1 : 0);
        for (const std::string& name : data.mask) {
            int top = rig_.FindBone(name);
            if (top < 0) {
                log::Warning("Animator graph {}: layer '{}' masks bone '{}', which the model lacks", graph_->source,
                             data.name, name);
                continue;
            }
            for (size_t bone = 0; bone < boneCount; ++bone) {
                if (rig_.IsWithin(static_cast<int>(bone), top)) run.mask[bone] = 1;
            }
        }
    }

    parameters_.clear();
    for (const AnimatorGraph::Parameter& parameter : graph_->parameters) parameters_.push_back(parameter.value);
    // These three arrays run parallel to parameters_ and are indexed by parameter, so they must be
    // resized along with it.
    velocities_.assign(parameters_.size(), 0);
    curveSums_.assign(parameters_.size(), 0);
    curveWeights_.assign(parameters_.size(), 0);

    behaviours_.clear();
    // All behaviours lie in one flat list in order of layer and state. Each state owns the
    // half-open range [begin, end) of it, and a state without behaviours has begin == end.
    behaviourRanges_.assign(graph_->layers.size(), {});
    for (size_t layer = 0; layer < graph_->layers.size(); ++layer) {
        for (const AnimatorGraph::State& state : graph_->layers[layer].states) {
            BehaviourRange range{behaviours_.size(), behaviours_.size()};
            for (size_t i = 0; i < state.behaviours.size(); ++i) {
                const std::string& type = state.behaviours[i];
                std::unique_ptr<StateBehaviour> behaviour = factory ? factory(type) : nullptr;
                if (!behaviour) {
                    log::Error("Animator graph {}: state '{}' has behaviour '{}', which cannot be made", graph_->source,
                               state.name, type);
                    // A behaviour that cannot be made is left out, and the state's range is simply
                    // shorter. Settings are still matched by `i`, the place in the state's own
                    // list, so the remaining behaviours keep their own settings.
                    continue;
                }
                if (setup && i < state.behaviourSettings.size() && !state.behaviourSettings[i].IsNull()) {
                    setup(*behaviour, type, state.behaviourSettings[i]);
                }
                behaviours_.push_back(std::move(behaviour));
            }
            range.end = behaviours_.size();
            behaviourRanges_[layer].push_back(range);
        }
    }

    // Room is set aside up front so that gathering leaves during updates seldom has to allocate.
    size_t leafCount = graph_->motions.size() + 1;
    leaves_.reserve(leafCount);
    queryLeaves_.reserve(leafCount);
    objectPositions_.assign(boneCount, Vec3(0));
    objectScales_.assign(boneCount, Vec3(1));
    objectRotations_.assign(boneCount, Quat(1, 0, 0, 0));
    // pose_ is still the rest pose here, so this pass yields the object-space rest rotations that
    // look-at compares against later. It has to run before anything changes pose_.
    ComputeObjectSpace();
    restObjectRotations_ = objectRotations_;
    // Root motion is measured through the parent as it stands at rest, so an animated parent does
    // not alter how far a clip is taken to travel. A root without a parent uses the identity.
    const int rootParent = rootBone_ >= 0 ? rig_.Bones()[rootBone_].parent : -1;
    restParentRotation_ = rootParent >= 0 ? objectRotations_[rootParent] : Quat(1, 0, 0, 0);
    restParentScale_ = rootParent >= 0 ? objectScales_[rootParent] : Vec3(1);
    goals_.clear();
    goals_.reserve(4);
    match_ = {};
    deltaPosition_ = Vec3(0);
    deltaRotation_ = Quat(1, 0, 0, 0);

    requests_.reserve(2 * layers_.size() + 2);
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        Enter(static_cast<int>(layer), layers_[layer].current, graph_->layers[layer].defaultState, 0);
    }
    // With the counter back down, whatever the entering behaviours asked to play is begun now,
    // when all layers have a state.
    --busy_;
    Drain();
    return true;
}

// A call from inside a running update returns at once. A step that is negative or not finite
// counts as 0, so the pose is still composed, only without time passing.
void AnimatorPlayer::Update(float deltaTime) {
    if (!graph_ || updating_) return;
    if (!std::isfinite(deltaTime) || deltaTime < 0) {
        log::Warning("Animator: update of {} s taken as 0", deltaTime);
        deltaTime = 0;
    }
    updating_ = true;
    // Scaling the step itself makes the speed apply to fades as well as to states, since StepLayer
    // adds the same step to `elapsed`.
    deltaTime *= speed_;
    // Compose adds up the root's travel and turn over the leaves, so the sums have to start from
    // zero in every update.
    rootTravel_ = Vec3(0);
    rootTurn_ = 0;
    for (size_t layer = 0; layer < layers_.size(); ++layer) StepLayer(static_cast<int>(layer), deltaTime);

    // Only the evaluation inside Compose may feed curve sums and root travel. The extra evaluation
    // Begin makes for a snapshot would otherwise count the same motion twice.
    collect_ = true;
    std::fill(curveSums_.begin(), curveSums_.end(), 0.0f);
    std::fill(curveWeights_.begin(), curveWeights_.end(), 0.0f);
    Compose();
    collect_ = false;
    // Curve values reach the parameters after the pose was made, so they steer blends and
    // transitions from the next update on.
    ApplyCurves();
    // Root motion moves the world pose first, because the goals and the look-at target are given
    // in world space and must be converted with where the object now stands.
    ApplyRootMotion();
    ApplyAfterPose();
    // Runs last so that it also catches values produced by the look-at and limb steps.
    Sanitize();
    updating_ = false;
}

// Stepping --------------------------------------------------------------------------------------------------------

void AnimatorPlayer::StepLayer(int layer, float deltaTime) {
    LayerRun& run = layers_[layer];
    // While a fade starts from a snapshot there is no current state (-1), so only the incoming one
    // is advanced.
    if (run.current.state >= 0) Advance(layer, run.current, deltaTime);
    if (run.fading) {
        Advance(layer, run.next, deltaTime);
        run.elapsed += deltaTime;
    }

    // Events may call code that plays another state; each step below looks at the layer afresh.
    if (run.current.state >= 0) FireEvents(run.current, layer);
    if (run.fading) FireEvents(run.next, layer);
    // Cleared after both have fired. A state that an event has just started has then already fired
    // the events lying exactly on its starting time, and will not repeat them in the next update.
    run.current.fresh = false;
    run.next.fresh = false;

    if (run.fading && run.elapsed >= run.duration) {
        // OnExit may ask for another state. Holding busy_ up delays that until `next` has become
        // `current`, so Begin finds the layer in a consistent shape.
        ++busy_;
        if (run.current.state >= 0) Exit(layer, run.current);
        // The incoming state keeps its time and gets no second OnEnter, as it was entered when the
        // fade began.
        run.current = run.next;
        run.next = {};
        run.fading = run.fromSnapshot = false;
        --busy_;
        Drain();
    }
    if (run.current.state >= 0) Notify(layer, run.current, Notice::Update);
    if (run.fading) Notify(layer, run.next, Notice::Update);
    TryTransitions(layer);
}

// Time is normalised, so the step is divided by the state's length: 0.5 s at speed 2 in a motion
// of 4 s adds 0.25. The length is worked out anew each time because a blend's length follows its
// parameters.
void AnimatorPlayer::Advance(int layer, Playing& playing, float deltaTime) {
    const AnimatorGraph::State& state = StateOf(layer, playing.state);
    float speed = state.speed * (state.speedParameter >= 0 ? parameters_[state.speedParameter] : 1);
    // The speed may come from a parameter. One bad value would stay in `time` for good, so the
    // state stands still for this update instead.
    if (!std::isfinite(speed)) speed = 0;
    playing.previous = playing.time;
    playing.time += deltaTime * speed / StateLength(layer, playing.state, leaves_);
    // A state that does not loop holds at its end, or at its start when played backwards. A
    // looping state's time is not wrapped, so its whole part counts the passes made.
    if (!state.loop) playing.time = std::clamp(playing.time, 0.0f, 1.0f);
}

void AnimatorPlayer::FireEvents(const Playing& playing, int layer) {
    // Fires nothing when time ran backwards. Written as a negation so that a time that is not a
    // number also returns here.
    if (!(playing.time >= playing.previous)) return;
    // In a blend only the heaviest clip speaks, so that steps and blows are not heard twice.
    leaves_.clear();
    // Among equally heavy clips the first one gathered is chosen. A state without clips has no
    // events to fire.
    GatherLeaves(StateOf(layer, playing.state).motion, 1, leaves_);
    if (leaves_.empty()) return;
    int clip = std::max_element(leaves_.begin(), leaves_.end(), [](const Leaf& a, const Leaf& b) {
                   return a.weight < b.weight;
               })->clip;
    const bool loop = StateOf(layer, playing.state).loop;
    const int state = playing.state;
    // `playing` refers to the layer's own record, which a callback may overwrite by playing
    // another state. The span and flags are therefore copied before the first event fires.
    const float from = playing.previous, to = playing.time;
    const bool fresh = playing.fresh;
    // For an event at 0.25 and an update from 0.9 to 1.3, the first pass is floor(0.65) + 1 = 1
    // and the last floor(1.05) = 1, so it fires once. The start of the span is normally excluded,
    // because the update before covered it. A freshly entered state includes it, so an event at 0
    // is heard when a state starts at 0.
    for (const AnimatorGraph::Event& event : graph_->clips[clip].events) {
        // Passes k = 0, 1, ... reach the event at normalised time k + event.time.
        float first = fresh ? std::ceil(from - event.time) : std::floor(from - event.time) + 1;
        float last = std::floor(to - event.time);
        first = std::max(first, 0.0f);
        if (!loop) last = std::min(last, 0.0f);
        for (float pass = first; pass <= last; ++pass) {
            onEvent(event);
            // The callback has replaced the state, so the remaining events of the old one are
            // dropped.
            if (playing.state != state) return;
        }
    }
}

// All conditions must hold together. Without conditions or an exit time the transition is ready at
// once. Parameters are stored as floats, so Equals and NotEqual compare exactly.
bool AnimatorPlayer::Ready(const AnimatorGraph::Transition& transition, const Playing& from, bool loop) const {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        float value = parameters_[condition.parameter];
        using Mode = AnimatorGraph::Condition::Mode;
        bool met = false;
        switch (condition.mode) {
            case Mode::If: met = value != 0; break;
            case Mode::IfNot: met = value == 0; break;
            case Mode::Greater: met = value > condition.threshold; break;
            case Mode::Less: met = value < condition.threshold; break;
            case Mode::Equals: met = value == condition.threshold; break;
            case Mode::NotEqual: met = value != condition.threshold; break;
        }
        if (!met) return false;
    }
    if (!transition.hasExitTime) return true;
    const float exit = transition.exitTime;
    // A state that ends stays ready to leave once it has reached the exit time, so a late condition still
    // gets it out; a loop is ready in the update that passes the exit time of a pass.
    if (!loop || exit >= 1) return from.time >= exit;
    // With an exit time of 0.75 and an update from 1.7 to 1.8, lastPass is floor(1.05) = 1 and 1.7
    // < 1.75, so the exit was passed in this update. In the next one `previous` is 1.8 and the
    // transition is no longer ready. A negative lastPass means the first pass has not got that
    // far.
    float lastPass = std::floor(from.time - exit);
    return lastPass >= 0 && from.previous < lastPass + exit;
}

// Takes at most one transition per call. During a fade, conditions are judged from the incoming
// state, since that is where the layer is heading.
bool AnimatorPlayer::TryTransitions(int layer) {
    LayerRun& run = layers_[layer];
    const AnimatorGraph::Layer& data = graph_->layers[layer];
    const Playing& playing = run.fading ? run.next : run.current;
    const bool loop = StateOf(layer, playing.state).loop;

    auto take = [&](const AnimatorGraph::Transition& transition) {
        // Triggers are used up only by the transition actually taken; one that leads nowhere stays
        // set. They are cleared before Begin, so a behaviour may set the trigger again as it
        // enters. Layers step in order and share the parameters, so a trigger used by layer 0
        // already reads 0 for layer 1.
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            if (graph_->parameters[condition.parameter].type == ParameterType::Trigger) {
                parameters_[condition.parameter] = 0;
            }
        }
        Begin(layer, transition.to, transition.duration, transition.offset);
        return true;
    };
    // Any-state transitions come first and may cut a fade short.
    for (const AnimatorGraph::Transition& transition : data.anyState) {
        // Without this, a condition that stays true would restart the state in every update.
        if (transition.to == playing.state && !transition.mayRestart) continue;
        if (std::find(transition.except.begin(), transition.except.end(), playing.state) != transition.except.end())
            continue;
        if (Ready(transition, playing, loop)) return take(transition);
    }
    // A state's own transitions wait until the fade into it has finished.
    if (run.fading) return false;
    for (const AnimatorGraph::Transition& transition : StateOf(layer, run.current.state).transitions) {
        if (Ready(transition, run.current, loop)) return take(transition);
    }
    return false;
}

// Begins the queued plays in the order they were asked for, once nothing is in the middle of a
// change. Begin calls Drain again, so the rounds are counted in a member; a local count would
// start over at each nested call.
void AnimatorPlayer::Drain() {
    // Behaviours that play a state whenever one leaves would go round for ever; a few rounds is plenty.
    constexpr int kMostRounds = 16;
    while (busy_ == 0 && !requests_.empty()) {
        if (++drainRounds_ > kMostRounds) {
            log::Error("Animator {}: state behaviours keep playing states as others leave; the last {} plays dropped",
                       graph_->source, requests_.size());
            requests_.clear();
            break;
        }
        // Copied and removed before Begin runs, because behaviours may add to the queue meanwhile,
        // which can move its elements.
        Request request = requests_.front();
        requests_.erase(requests_.begin());
        Begin(request.layer, request.state, request.seconds, request.time);
    }
    // The queue has been emptied, so the next chain of plays gets the full number of rounds again.
    if (busy_ == 0) drainRounds_ = 0;
}

// Starts state `to` on a layer, either as a cut or as a fade of `seconds`. The negated test below
// also sends a duration that is not a number down the path of a cut.
void AnimatorPlayer::Begin(int layer, int to, float seconds, float offset) {
    ++busy_;
    LayerRun& run = layers_[layer];
    if (!(seconds > 0)) {
        // Both states of an unfinished fade were entered, so both must be told that they leave.
        if (run.current.state >= 0) Exit(layer, run.current);
        if (run.fading) Exit(layer, run.next);
        run.fading = run.fromSnapshot = false;
        run.next = {};
        Enter(layer, run.current, to, offset);
        --busy_;
        Drain();
        return;
    }
    if (run.fading) {
        // Cut short: freeze the pose where the fade stood and fade from that.
        bool collecting = collect_;
        collect_ = false;
        // Has to happen before the two states are cleared or replaced below, as the pose is
        // computed from them. The layer's own weight is left out (1), because Compose applies it
        // later. Collecting is off, so this evaluation adds no curves or root travel.
        EvaluateLayer(layer, 1, run.snapshot);
        collect_ = collecting;
        if (run.current.state >= 0) Exit(layer, run.current);
        Exit(layer, run.next);
        // The snapshot now stands in for the outgoing state. Fades then never involve more than
        // one frozen pose and one live state, however often they are cut short.
        run.current = {};
        run.fromSnapshot = true;
    }
    run.fading = true;
    run.elapsed = 0;
    run.duration = seconds;
    Enter(layer, run.next, to, offset);
    --busy_;
    Drain();
}

// `previous` equals `time`, so no motion is counted before the first advance. The last value marks
// the state as fresh, which lets FireEvents include events lying exactly at the start.
void AnimatorPlayer::Enter(int layer, Playing& playing, int state, float normalizedTime) {
    playing = {state, normalizedTime, normalizedTime, true};
    Notify(layer, playing, Notice::Enter);
}

void AnimatorPlayer::Exit(int layer, const Playing& playing) {
    // A target match belongs to the state it was requested in and ends when that state leaves the
    // base layer.
    if (layer == 0 && playing.state == match_.state) match_ = {};
    Notify(layer, playing, Notice::Exit);
}

void AnimatorPlayer::Notify(int layer, const Playing& playing, Notice notice) {
    // The range and the info are taken once, before the loop. A behaviour that plays another state
    // from OnUpdate changes the layer at once, but the ones after it still hear about the same
    // state.
    const BehaviourRange range = behaviourRanges_.at(layer).at(playing.state);
    if (range.begin == range.end) return;
    const AnimatorStateInfo info = InfoOf(layer, playing);
    for (size_t i = range.begin; i < range.end; ++i) {
        StateBehaviour& behaviour = *behaviours_[i];
        // Each behaviour has a guard of its own rather than one around the loop, so the notices
        // are delivered one by one.
        fault::Guard("state behaviour", [&] {
            switch (notice) {
                case Notice::Enter: behaviour.OnEnter(*this, info); break;
                case Notice::Update: behaviour.OnUpdate(*this, info); break;
                case Notice::Exit: behaviour.OnExit(*this, info); break;
            }
        });
    }
}

// Measures the length with queryLeaves_ instead of leaves_, so a query made from a callback cannot
// disturb leaves the update is working with.
AnimatorStateInfo AnimatorPlayer::InfoOf(int layer, const Playing& playing) const {
    if (playing.state < 0) return {layer, -1, "", 0, 0, false};
    const AnimatorGraph::State& state = StateOf(layer, playing.state);
    return {layer,     playing.state, state.name, playing.time, StateLength(layer, playing.state, queryLeaves_),
            state.loop};
}

// Parameters ------------------------------------------------------------------------------------------------------

int AnimatorPlayer::ParameterIndex(std::string_view name) const {
    return graph_ ? graph_->FindParameter(name) : -1;
}

// Returns the index only when the type matches too, and otherwise warns and returns -1, so callers
// need just one test. `call` is there for the message alone.
int AnimatorPlayer::ParameterFor(std::string_view name, ParameterType type, std::string_view call) const {
    int index = ParameterIndex(name);
    if (index < 0) {
        log::Warning("Animator {}: {}('{}') names no parameter", graph_ ? graph_->source : "", call, name);
        return -1;
    }
    if (graph_->parameters[index].type != type) {
        log::Warning("Animator {}: {}('{}') does not fit the parameter's type", graph_->source, call, name);
        return -1;
    }
    return index;
}

void AnimatorPlayer::SetFloat(std::string_view name, float value) {
    int index = ParameterFor(name, ParameterType::Float, "SetFloat");
    if (index < 0) return;
    if (!std::isfinite(value)) {
        log::Warning("Animator {}: SetFloat('{}', {}) ignored", graph_->source, name, value);
        return;
    }
    parameters_[index] = value;
    // Drops the speed left over from damped calls, so that a later damped change starts from rest.
    velocities_[index] = 0;
}

void AnimatorPlayer::SetFloat(std::string_view name, float value, float dampSeconds, float deltaTime) {
    int index = ParameterFor(name, ParameterType::Float, "SetFloat");
    if (index < 0) return;
    // Checked before anything is stored, because a bad number would stay in the velocity and spoil
    // the calls after this one.
    if (!std::isfinite(value) || !std::isfinite(dampSeconds) || !std::isfinite(deltaTime) || deltaTime < 0) {
        log::Warning("Animator {}: SetFloat('{}', {}, {}, {}) ignored", graph_->source, name, value, dampSeconds,
                     deltaTime);
        return;
    }
    if (dampSeconds <= 0) {
        parameters_[index] = value;
        velocities_[index] = 0;
        return;
    }
    // The velocity is kept per parameter between calls, so the caller is expected to call again
    // each frame until the value arrives.
    parameters_[index] = math::SmoothDamp(parameters_[index], value, velocities_[index], dampSeconds, deltaTime);
}

void AnimatorPlayer::SetInt(std::string_view name, int value) {
    if (int index = ParameterFor(name, ParameterType::Int, "SetInt"); index >= 0) {
        // Floats hold whole numbers exactly up to 16,777,216; larger ones may be rounded.
        parameters_[index] = static_cast<float>(value);
    }
}

void AnimatorPlayer::SetBool(std::string_view name, bool value) {
    if (int index = ParameterFor(name, ParameterType::Bool, "SetBool"); index >= 0) parameters_[index] = value;
}

void AnimatorPlayer::SetTrigger(std::string_view name) {
    if (int index = ParameterFor(name, ParameterType::Trigger, "SetTrigger"); index >= 0) parameters_[index] = 1;
}

void AnimatorPlayer::ResetTrigger(std::string_view name) {
    if (int index = ParameterFor(name, ParameterType::Trigger, "ResetTrigger"); index >= 0) parameters_[index] = 0;
}

float AnimatorPlayer::GetFloat(std::string_view name) const {
    int index = ParameterFor(name, ParameterType::Float, "GetFloat");
    return index < 0 ? 0 : parameters_[index];
}

int AnimatorPlayer::GetInt(std::string_view name) const {
    int index = ParameterFor(name, ParameterType::Int, "GetInt");
    // The cast drops the fraction. A curve may have written an average into the parameter, in
    // which case 2.7 reads as 2.
    return index < 0 ? 0 : static_cast<int>(parameters_[index]);
}

bool AnimatorPlayer::GetBool(std::string_view name) const {
    int index = ParameterIndex(name);
    // Triggers can be read as booleans too. They are handled first, since ParameterFor would warn
    // about the type. Reading does not use the trigger up.
    if (index >= 0 && graph_->parameters[index].type == ParameterType::Trigger) return parameters_[index] != 0;
    index = ParameterFor(name, ParameterType::Bool, "GetBool");
    return index >= 0 && parameters_[index] != 0;
}

// Playing ---------------------------------------------------------------------------------------------------------

void AnimatorPlayer::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

// An unknown layer or state is warned about and changes nothing, while an empty name is ignored
// silently. Zero or negative seconds make a cut, and that does restart a state already playing.
void AnimatorPlayer::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (state.empty() || !graph_) return;
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) {
        log::Warning("Animator {}: no layer {} to play '{}' on", graph_->source, layer, state);
        return;
    }
    int index = graph_->FindState(layer, state);
    if (index < 0) {
        log::Warning("Animator {}: layer '{}' has no state '{}'", graph_->source, graph_->layers[layer].name, state);
        return;
    }
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    if (!std::isfinite(seconds)) seconds = 0;
    // Asked again each frame, a fade already on its way there would restart for ever and never arrive.
    const LayerRun& run = layers_[layer];
    if (seconds > 0 && run.fading && run.next.state == index) return;
    // A change is under way further up the call stack. Beginning another now would alter the layer
    // beneath it, so the play is queued for Drain.
    if (busy_ > 0) {
        requests_.push_back({layer, index, seconds, normalizedTime});
        return;
    }
    Begin(layer, index, seconds, normalizedTime);
}

void AnimatorPlayer::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        log::Warning("Animator: speed {} ignored", speed);
        return;
    }
    speed_ = speed;
}

int AnimatorPlayer::LayerIndex(std::string_view name) const {
    return graph_ ? graph_->FindLayer(name) : -1;
}

float AnimatorPlayer::LayerWeight(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0;
    return layers_[layer].weight;
}

void AnimatorPlayer::SetLayerWeight(int layer, float weight) {
    // The base layer's weight is fixed, so setting it is ignored without a warning; only other
    // unusable input is reported.
    if (layer <= 0 || static_cast<size_t>(layer) >= layers_.size() || !std::isfinite(weight)) {
        if (layer != 0) log::Warning("Animator: SetLayerWeight({}, {}) ignored", layer, weight);
        return;
    }
    layers_[layer].weight = math::Clamp01(weight);
}

AnimatorStateInfo AnimatorPlayer::CurrentState(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
    const LayerRun& run = layers_[layer];
    // In a fade from a snapshot the outgoing state is already gone, so the incoming one is
    // reported as current.
    return InfoOf(layer, run.current.state >= 0 ? run.current : run.next);
}

AnimatorStateInfo AnimatorPlayer::NextState(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size() || !layers_[layer].fading) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool AnimatorPlayer::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[layer].fading;
}

float AnimatorPlayer::ClipLength(std::string_view clip) const {
    int index = graph_ ? graph_->FindClip(clip) : -1;
    return index < 0 ? 0 : graph_->clips[index].clip->Length();
}

// Posing ----------------------------------------------------------------------------------------------------------

void AnimatorPlayer::GatherLeaves(int motion, float weight, std::vector<Leaf>& out) const {
    if (motion < 0 || weight < kNoWeight) return;
    const Motion& m = graph_->motions[motion];
    const auto& children = m.children;
    switch (m.kind) {
        case Motion::Kind::Clip: out.push_back({m.clip, weight}); return;
        case Motion::Kind::Direct:
            for (const Motion::Child& child : children) {
                // Direct weights come straight from parameters. Negative ones count as 0, and the
                // sum may be below or above 1, which EvaluateState evens out.
                GatherLeaves(child.motion, weight * std::max(0.0f, parameters_[child.weightParameter]), out);
            }
            return;
        case Motion::Kind::Blend1D: {
            // Thresholds ascend; between two, the weight moves linearly from one to the next.
            float value = parameters_[m.parameter];
            // Outside the range the end child plays alone. This reads the first and last child, so
            // a 1D blend needs at least one.
            if (value <= children.front().threshold) return GatherLeaves(children.front().motion, weight, out);
            if (value >= children.back().threshold) return GatherLeaves(children.back().motion, weight, out);
            for (size_t i = 0; i + 1 < children.size(); ++i) {
                float low = children[i].threshold, high = children[i + 1].threshold;
                if (value >= high) continue;
                // With thresholds 0, 2 and 6 and a value of 3, the pair is 2 and 6 and t = 1/4, so
                // the second child gets 0.75 and the third 0.25.
                float t = high > low ? (value - low) / (high - low) : 1;
                GatherLeaves(children[i].motion, weight * (1 - t), out);
                GatherLeaves(children[i + 1].motion, weight * t, out);
                return;
            }
            return;
        }
        case Motion::Kind::Blend2D: {
            // The buffer has a fixed size and one weight is written per child, so a 2D blend may
            // not have more than kMost2DChildren children.
            float weights[AnimatorGraph::kMost2DChildren];
            GradientBandWeights(children, {parameters_[m.parameter], parameters_[m.parameterY]}, weights);
            for (size_t i = 0; i < children.size(); ++i) GatherLeaves(children[i].motion, weight * weights[i], out);
            return;
        }
    }
}

// The weighted mean of the clip lengths: 1 s at 0.75 and 2 s at 0.25 give 1.25 s. All clips of a
// blend share one normalised time, so they stay in step and stretch to this length. Without clips
// it is 1, and normalised time then runs in seconds.
float AnimatorPlayer::StateLength(int layer, int state, std::vector<Leaf>& scratch) const {
    scratch.clear();
    GatherLeaves(StateOf(layer, state).motion, 1, scratch);
    float seconds = 0, total = 0;
    for (const Leaf& leaf : scratch) {
        seconds += leaf.weight * bindings_[leaf.clip].length;
        total += leaf.weight;
    }
    return total > kNoWeight ? std::max(kShortestSeconds, seconds / total) : 1;
}

// Writes only what the clip animates, so the caller must fill `out` with the rest pose beforehand.
void AnimatorPlayer::SampleLeaf(const Leaf& leaf, float normalized, Pose& out) const {
    const ClipBinding& binding = bindings_[leaf.clip];
    const AnimatorGraph::Clip& clip = graph_->clips[leaf.clip];
    // Field curves are keyed in normalised time, while clip channels are sampled in seconds. The
    // channels come second, so a float channel on the same slot wins over a field curve.
    for (size_t i = 0; i < clip.fieldCurves.size(); ++i) {
        if (int slot = binding.fieldSlots[i]; slot >= 0)
            out.floats[slot] = clip.fieldCurves[i].keys.Evaluate(normalized);
    }
    const float clipTime = normalized * binding.length;
    const std::vector<ClipChannel>& channels = clip.clip->Channels();
    float value[4];
    for (size_t i = 0; i < channels.size(); ++i) {
        int slot = binding.slots[i];
        if (slot < 0) continue;
        const ClipChannel& channel = channels[i];
        channel.Sample(clipTime, value);
        switch (channel.property) {
            case ClipChannel::Property::Position: out.bones[slot].position = {value[0], value[1], value[2]}; break;
            case ClipChannel::Property::Rotation:
                // Channels deliver rotations as x, y, z, w, whereas the constructor takes w first.
                out.bones[slot].rotation = Quat(value[3], value[0], value[1], value[2]);
                break;
            case ClipChannel::Property::Scale: out.bones[slot].scale = {value[0], value[1], value[2]}; break;
            case ClipChannel::Property::Float: out.floats[slot] = value[0]; break;
        }
    }
}

// Fills `out` with the state's pose. `weight` does not scale that pose; it is only the share with
// which the state's curves and root travel count.
void AnimatorPlayer::EvaluateState(int layer, const Playing& playing, float weight, Pose& out) {
    std::copy(restPose_.bones.begin(), restPose_.bones.end(), out.bones.begin());
    std::copy(restPose_.floats.begin(), restPose_.floats.end(), out.floats.begin());
    const AnimatorGraph::State& state = StateOf(layer, playing.state);
    leaves_.clear();
    GatherLeaves(state.motion, 1, leaves_);
    if (leaves_.empty()) return;
    const float normalized = state.loop ? Fraction(playing.time) : std::clamp(playing.time, 0.0f, 1.0f);

    // A lone clip at full weight is sampled straight into `out`, without the summing below.
    if (leaves_.size() == 1 && leaves_[0].weight >= 1) {
        SampleLeaf(leaves_[0], normalized, out);
    } else {
        // Weighted sums; rotations are summed on the side of the rest rotation and normalised after.
        float total = 0;
        for (const Leaf& leaf : leaves_) total += leaf.weight;
        // Weights adding up to less than 1 are topped up with the rest pose, and those above 1 are
        // scaled down. 0.3 and 0.2 leave half to the rest pose; 0.5 and 1.5 become 0.25 and 0.75.
        const float restShare = std::max(0.0f, 1 - total);
        const float scale = 1 / std::max(total, 1.0f);
        for (size_t bone = 0; bone < out.bones.size(); ++bone) {
            BonePose& to = out.bones[bone];
            to.position *= restShare;
            to.rotation = to.rotation * restShare;
            to.scale *= restShare;
        }
        for (float& value : out.floats) value *= restShare;
        for (const Leaf& leaf : leaves_) {
            // Refilled for each leaf, so that bones this clip does not animate count as at rest
            // instead of keeping the previous clip's values.
            std::copy(restPose_.bones.begin(), restPose_.bones.end(), leafPose_.bones.begin());
            std::copy(restPose_.floats.begin(), restPose_.floats.end(), leafPose_.floats.begin());
            SampleLeaf(leaf, normalized, leafPose_);
            const float w = leaf.weight * scale;
            for (size_t bone = 0; bone < out.bones.size(); ++bone) {
                const BonePose& from = leafPose_.bones[bone];
                BonePose& to = out.bones[bone];
                to.position += from.position * w;
                // Two clips may store the same rotation with opposite signs, which would cancel in
                // the sum. Taking each on the side of the rest rotation prevents that.
                to.rotation += (glm::dot(from.rotation, restPose_.bones[bone].rotation) < 0 ? -w : w) * from.rotation;
                to.scale += from.scale * w;
            }
            for (size_t i = 0; i < out.floats.size(); ++i) out.floats[i] += leafPose_.floats[i] * w;
        }
        for (size_t bone = 0; bone < out.bones.size(); ++bone) {
            Quat& q = out.bones[bone].rotation;
            float length = glm::length(q);
            q = length > math::kEpsilon ? q / length : restPose_.bones[bone].rotation;
            if (restShare == 0 && total < kNoWeight) out.bones[bone] = restPose_.bones[bone];
        }
    }

    if (!collect_ || weight < kNoWeight) return;
    for (const Leaf& leaf : leaves_) {
        const float w = leaf.weight * weight;
        for (const AnimatorGraph::ParameterCurve& curve : graph_->clips[leaf.clip].curves) {
            float value = curve.keys.Evaluate(normalized);
            // Value and weight are summed apart, over all layers and both sides of a fade, so that
            // ApplyCurves can form the mean.
            curveSums_[curve.parameter] += value * w;
            curveWeights_[curve.parameter] += w;
        }
        // Only the base layer moves the object; travel in the clips of higher layers is not
        // counted.
        if (layer == 0 && rootMotion_) AddRootTravel(leaf, playing, state.loop, w);
    }
}

// How far the root has turned from its rest pose about the up axis, in degrees. The rotation is
// carried into object space through the resting parent and applied to the forward direction. A
// result of (1, 0, 0) reads as 90.
float AnimatorPlayer::Heading(const Quat& rootRotation) const {
    const Quat& rest = restPose_.bones[rootBone_].rotation;
    Vec3 forward =
        restParentRotation_ * rootRotation * glm::inverse(rest) * glm::inverse(restParentRotation_) * math::kForward;
    // The forward direction points straight up or down and has no heading, so 0 is used.
    if (std::abs(forward.x) < math::kEpsilon && std::abs(forward.z) < math::kEpsilon) return 0;
    return std::atan2(forward.x, forward.z) * math::kRadToDeg;
}

void AnimatorPlayer::AddRootTravel(const Leaf& leaf, const Playing& playing, bool loop, float weight) {
    const ClipBinding& binding = bindings_[leaf.clip];
    const std::vector<ClipChannel>& channels = graph_->clips[leaf.clip].clip->Channels();
    // Where in the clip this update began and ended, and how many whole passes lie between.
    const float from = loop ? Fraction(playing.previous) : std::clamp(playing.previous, 0.0f, 1.0f);
    const float to = loop ? Fraction(playing.time) : std::clamp(playing.time, 0.0f, 1.0f);
    // A loop going from 0.9 to 1.2 gives from = 0.9, to = 0.2 and one pass. If a pass covers 2 m
    // evenly, the travel is 0.4 - 1.8 + 2 = 0.6 m; without the pass the object would jump
    // backwards at each wrap.
    const float passes = loop ? std::floor(playing.time) - std::floor(playing.previous) : 0;
    auto sample = [&](int channel, float normalized, float* out) {
        channels[channel].Sample(normalized * binding.length, out);
    };

    float startHeading = 0;
    if (binding.rootTurnChannel >= 0) {
        auto heading = [&](float normalized) {
            float q[4];
            sample(binding.rootTurnChannel, normalized, q);
            return Heading(Quat(q[3], q[0], q[1], q[2]));
        };
        startHeading = heading(from);
        // Headings jump at half a turn, so they are subtracted as angles and not as plain numbers.
        float turn = math::DeltaAngle(startHeading, heading(to));
        if (passes != 0) turn += passes * math::DeltaAngle(heading(0), heading(1));
        rootTurn_ += turn * weight;
    }
    if (binding.rootChannel >= 0) {
        auto at = [&](float normalized) {
            float value[3];
            sample(binding.rootChannel, normalized, value);
            return Vec3(value[0], value[1], value[2]);
        };
        Vec3 travel = at(to) - at(from) + passes * (at(1) - at(0));
        // The object already faces where the clip faced at the start, so the travel is turned back by that.
        Vec3 objectTravel = restParentRotation_ * (restParentScale_ * travel);
        rootTravel_ += math::AngleAxis(-startHeading, math::kUp) * objectTravel * weight;
    }
}

// Computes one layer's pose without its mask. An outgoing state and an incoming one count with 1 -
// fade and fade, so curves and root travel cross over together with the pose.
void AnimatorPlayer::EvaluateLayer(int layer, float layerWeight, Pose& out) {
    LayerRun& run = layers_[layer];
    const float fade = run.fading ? (run.duration > 0 ? math::Clamp01(run.elapsed / run.duration) : 1) : 0;
    // A snapshot is a frozen pose, so it adds no curves and no root travel; only the incoming
    // state does.
    if (run.fromSnapshot) {
        std::copy(run.snapshot.bones.begin(), run.snapshot.bones.end(), out.bones.begin());
        std::copy(run.snapshot.floats.begin(), run.snapshot.floats.end(), out.floats.begin());
    } else {
        EvaluateState(layer, run.current, layerWeight * (1 - fade), out);
    }
    if (!run.fading) return;
    EvaluateState(layer, run.next, layerWeight * fade, statePose_);
    for (size_t bone = 0; bone < out.bones.size(); ++bone) Blend(out.bones[bone], statePose_.bones[bone], fade);
    for (size_t i = 0; i < out.floats.size(); ++i) out.floats[i] += (statePose_.floats[i] - out.floats[i]) * fade;
}

// Lays the layers over one another in order, starting from the rest pose, so later layers cover
// earlier ones.
void AnimatorPlayer::Compose() {
    std::copy(restPose_.bones.begin(), restPose_.bones.end(), pose_.bones.begin());
    std::copy(restPose_.floats.begin(), restPose_.floats.end(), pose_.floats.begin());
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        const LayerRun& run = layers_[layer];
        const float weight = run.weight;
        // A layer without weight adds neither pose nor curves, though StepLayer has still advanced
        // it and fired its events.
        if (weight < kNoWeight) continue;
        EvaluateLayer(static_cast<int>(layer), weight, layerPose_);
        for (size_t bone = 0; bone < pose_.bones.size(); ++bone) {
            if (!run.mask[bone]) continue;
            if (weight >= 1) {
                pose_.bones[bone] = layerPose_.bones[bone];
            } else {
                Blend(pose_.bones[bone], layerPose_.bones[bone], weight);
            }
        }
        // The mask lists bones only, so floats are blended for every layer with weight, whatever
        // its mask.
        for (size_t i = 0; i < pose_.floats.size(); ++i) {
            pose_.floats[i] += (layerPose_.floats[i] - pose_.floats[i]) * weight;
        }
    }
}

void AnimatorPlayer::ApplyCurves() {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        // Dividing by the summed weight means clips without the curve do not pull the value
        // towards 0. A parameter driven by a curve loses what was set by hand; the others keep
        // their values.
        if (curveWeights_[i] > kNoWeight) parameters_[i] = curveSums_[i] / curveWeights_[i];
    }
}

void AnimatorPlayer::Sanitize() {
    for (size_t bone = 0; bone < pose_.bones.size(); ++bone) {
        BonePose& b = pose_.bones[bone];
        // Replaces just the affected bone with its rest pose, so one bad value does not cost the
        // whole pose.
        if (!Finite(b.position) || !Finite(b.rotation) || !Finite(b.scale)) b = restPose_.bones[bone];
    }
    for (size_t i = 0; i < pose_.floats.size(); ++i) {
        if (!std::isfinite(pose_.floats[i])) pose_.floats[i] = restPose_.floats[i];
    }
}

// Root motion, matching and the after-pose pass ---------------------------------------------------------------------

void AnimatorPlayer::SetWorldPose(const Vec3& position, const Quat& rotation) {
    if (!Finite(position) || !Finite(rotation)) {
        log::Warning("Animator: world pose that is not finite ignored");
        return;
    }
    worldPosition_ = position;
    worldRotation_ = glm::normalize(rotation);
}

// Asks for the object to be shifted so that `bone` reaches the world position by normalised time
// `end` of the state now on the base layer. The negated comparison also refuses bounds that are
// not numbers. A new request replaces the old one.
void AnimatorPlayer::MatchTarget(const Vec3& position, int bone, float start, float end, float weight) {
    if (!graph_ || bone < 0 || static_cast<size_t>(bone) >= rig_.Bones().size() || !Finite(position) ||
        !(start < end) || !std::isfinite(weight)) {
        log::Warning("Animator: MatchTarget(bone {}, {}..{}) ignored", bone, start, end);
        return;
    }
    int state = layers_[0].current.state >= 0 ? layers_[0].current.state : layers_[0].next.state;
    match_ = {position, bone, state, start, end, math::Clamp01(weight)};
}

void AnimatorPlayer::ApplyRootMotion() {
    deltaPosition_ = Vec3(0);
    deltaRotation_ = Quat(1, 0, 0, 0);
    if (rootMotion_ && rootBone_ >= 0) {
        // The parent's rotation and scale are needed as they are in this update's pose, and the
        // arrays still hold older values.
        ComputeObjectSpace();
        // The root bone's own offset is measured in its parent's space.
        int parent = rig_.Bones()[rootBone_].parent;
        Quat parentRotation = parent >= 0 ? objectRotations_[parent] : Quat(1, 0, 0, 0);
        Vec3 parentScale = parent >= 0 ? objectScales_[parent] : Vec3(1);
        auto toObject = [&](const Vec3& v) { return parentRotation * (parentScale * v); };
        auto fromObject = [&](const Vec3& v) { return (glm::inverse(parentRotation) * v) / parentScale; };
        auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };

        // Travel was summed in object space. Its vertical part is dropped here and stays in the
        // bone's own movement, so jumps and crouches still show in the pose.
        deltaPosition_ = worldRotation_ * flat(rootTravel_);
        deltaRotation_ = math::AngleAxis(rootTurn_, math::kUp);
        // The object carries the horizontal travel and the heading, so the bone stays over the object's origin
        // and faces its front.
        BonePose& root = pose_.bones[rootBone_];
        // Done only when some clip turns the root. The heading is taken out of the bone because
        // the object receives it through deltaRotation_; kept in both, the turn would show twice.
        if (rootTurns_) {
            Quat unturn = glm::inverse(restParentRotation_) * math::AngleAxis(-Heading(root.rotation), math::kUp) *
                          restParentRotation_;
            root.rotation = glm::normalize(unturn * root.rotation);
        }
        // Takes out the horizontal offset from rest in object space and leaves the height alone.
        root.position -= fromObject(flat(toObject(root.position - restPose_.bones[rootBone_].position)));
    }

    const Playing& current = layers_[0].current.state >= 0 ? layers_[0].current : layers_[0].next;
    if (match_.bone >= 0 && current.state != match_.state) match_ = {};
    // Time is compared unwrapped, so in a loop 1.2 means a fifth of the way into the second pass.
    if (match_.bone >= 0 && current.time >= match_.start && current.previous < match_.end) {
        // The root bone may just have been changed above, so the matched bone's position must be
        // computed again.
        ComputeObjectSpace();
        Vec3 bone = worldPosition_ + deltaPosition_ + worldRotation_ * objectPositions_[match_.bone];
        float from = std::max(current.previous, match_.start);
        // Closes a share of the gap that is left, measured against the time that is left. For a
        // window from 0.2 to 0.6, an update from 0.3 to 0.4 covers 0.1 of 0.3, a third. The update
        // that reaches `end` takes all of it.
        float share = current.time >= match_.end ? 1 : (current.time - from) / (match_.end - from);
        deltaPosition_ += (match_.position - bone) * share * match_.weight;
        if (current.time >= match_.end) match_ = {};
    }

    // Listeners are called only when the object moves or turns.
    if (deltaPosition_ == Vec3(0) && rootTurn_ == 0) return;
    worldPosition_ += deltaPosition_;
    worldRotation_ = glm::normalize(deltaRotation_ * worldRotation_);
    onRootMotion(deltaPosition_, deltaRotation_);
}

// Sets, replaces or removes the goal of one bone; it is removed when neither weight is above 0.
// The bone needs a parent and a grandparent, since ApplyAfterPose bends those two to reach the
// position.
void AnimatorPlayer::SetGoal(int bone, const Goal& goal) {
    const auto& bones = rig_.Bones();
    if (bone < 0 || static_cast<size_t>(bone) >= bones.size() || bones[bone].parent < 0 ||
        bones[bones[bone].parent].parent < 0 || !Finite(goal.position) || !Finite(goal.rotation) ||
        !std::isfinite(goal.positionWeight) || !std::isfinite(goal.rotationWeight)) {
        log::Warning("Animator: IK goal for bone {} ignored", bone);
        return;
    }
    auto it = std::find_if(goals_.begin(), goals_.end(), [&](const auto& entry) { return entry.first == bone; });
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) {
        if (it != goals_.end()) goals_.erase(it);
        return;
    }
    if (it != goals_.end()) {
        it->second = goal;
    } else {
        goals_.push_back({bone, goal});
    }
}

// Derives the object-space arrays from pose_ in a single pass, which relies on parents standing
// before their children in the rig. The arrays do not follow later changes to pose_, so it must be
// run again after each.
void AnimatorPlayer::ComputeObjectSpace() {
    const auto& bones = rig_.Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& local = pose_.bones[i];
        int parent = bones[i].parent;
        if (parent < 0) {
            objectPositions_[i] = local.position;
            objectRotations_[i] = local.rotation;
            objectScales_[i] = local.scale;
        } else {
            objectPositions_[i] =
                objectPositions_[parent] + objectRotations_[parent] * (objectScales_[parent] * local.position);
            objectRotations_[i] = objectRotations_[parent] * local.rotation;
            objectScales_[i] = objectScales_[parent] * local.scale;
        }
    }
}

// Stores an object-space rotation as a local one. The parent's entry in objectRotations_ has to be
// up to date, and the arrays are not refreshed here, so callers run ComputeObjectSpace before
// reading them again.
void AnimatorPlayer::ReplaceObjectRotation(int bone, const Quat& objectRotation) {
    int parent = rig_.Bones()[bone].parent;
    Quat parentRotation = parent >= 0 ? objectRotations_[parent] : Quat(1, 0, 0, 0);
    pose_.bones[bone].rotation = glm::normalize(glm::inverse(parentRotation) * objectRotation);
}

Vec3 AnimatorPlayer::BonePosition(int bone) const {
    return bone >= 0 && static_cast<size_t>(bone) < objectPositions_.size() ? objectPositions_[bone] : Vec3(0);
}

Quat AnimatorPlayer::BoneRotation(int bone) const {
    return bone >= 0 && static_cast<size_t>(bone) < objectRotations_.size() ? objectRotations_[bone] : Quat(1, 0, 0, 0);
}

void AnimatorPlayer::ApplyAfterPose() {
    ComputeObjectSpace();
    const Quat toObject = glm::inverse(worldRotation_);

    if (lookAt_.weight > 0 && Finite(lookAt_.target)) {
        const Vec3 target = toObject * (lookAt_.target - worldPosition_);
        const int chest = rig_.HumanBoneIndex(HumanBone::Chest), head = rig_.HumanBoneIndex(HumanBone::Head);
        // The chest turns first and the head after it. With object space recomputed in between,
        // the head only makes up what the chest has left.
        for (auto [bone, share] : {std::pair{chest, lookAt_.bodyWeight}, std::pair{head, 1.0f}}) {
            if (bone < 0 || share <= 0) continue;
            // A bone's forward is the object's forward carried by its turn away from the rest pose.
            Vec3 forward = objectRotations_[bone] * glm::inverse(restObjectRotations_[bone]) * math::kForward;
            Quat turn =
                ik::TurnTowards(objectPositions_[bone], forward, target, lookAt_.weight * share, lookAt_.maxDegrees);
            ReplaceObjectRotation(bone, turn * objectRotations_[bone]);
            ComputeObjectSpace();
        }
    }

    // Goals come after the look-at, so limbs still reach their targets once the chest has turned.
    // They are solved in the order in which they were added.
    for (const auto& [tip, goal] : goals_) {
        const int mid = rig_.Bones()[tip].parent, upper = rig_.Bones()[mid].parent;
        if (goal.positionWeight > 0) {
            // The weight moves the target and not the result: at 0.5 the limb reaches for the
            // point halfway between where the tip is and the goal.
            Vec3 target =
                math::Lerp(objectPositions_[tip], toObject * (goal.position - worldPosition_), goal.positionWeight);
            ik::TwoBoneTurn turn = ik::SolveTwoBone(objectPositions_[upper], objectPositions_[mid],
                                                    objectPositions_[tip], target, objectPositions_[mid]);
            Quat upperRotation = turn.upper * objectRotations_[upper];
            Quat midRotation = turn.lower * objectRotations_[mid];
            ReplaceObjectRotation(upper, upperRotation);
            // objectRotations_ still holds the upper bone's rotation from before the turn, so
            // ReplaceObjectRotation would give a wrong local rotation here. The new upper rotation
            // is used directly.
            pose_.bones[mid].rotation = glm::normalize(glm::inverse(upperRotation) * midRotation);
            ComputeObjectSpace();
        }
        // Comes after the position step, because bending the limb also turns the tip.
        if (goal.rotationWeight > 0) {
            Quat wanted = toObject * glm::normalize(goal.rotation);
            ReplaceObjectRotation(tip, math::Slerp(objectRotations_[tip], wanted, goal.rotationWeight));
            ComputeObjectSpace();
        }
    }
}

}  // namespace mortwake
