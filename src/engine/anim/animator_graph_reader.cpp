/*
 * Turns the JSON text of an animator graph into an AnimatorGraph. Flatten first resolves the
 * "extends" chain by laying each graph on its base, then Builder walks the merged JSON and fills
 * the graph, turning names into indices, and Problem() has the last word. Builder mostly reads on
 * after an error, so that one run reports many; the errors collect in a ReadContext, and a single
 * one is enough for Read to return nullptr. The loader registered here connects this to Resources,
 * from which clips and base graphs come.
 */
#include "engine/anim/animator_graph_reader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/anim/clip_library.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"

namespace mortwake {
namespace {

using Kind = AnimatorGraph::Motion::Kind;
using Mode = AnimatorGraph::Condition::Mode;
using ParameterType = AnimatorGraph::ParameterType;

// Deeper "extends" chains than this are taken for a loop.
constexpr int kDeepestExtends = 16;

// Lays `over` on `base`: objects merge member by member, a null removes a member, layers pair up by name, and
// anything else is replaced.
void Merge(Json& base, const Json& over, std::string_view key = "") {
    // With layers Base and Arms below and Arms and Face on top, the result is Base, the two Arms
    // merged, then Face: the base's order stays and new layers go to the end. The IsString test
    // keeps two nameless layers from pairing up.
    if (key == "layers" && base.IsArray() && over.IsArray()) {
        for (const Json& layer : over.Elements()) {
            auto same = std::find_if(base.Elements().begin(), base.Elements().end(), [&](const Json& existing) {
                return existing["name"].IsString() && existing["name"] == layer["name"];
            });
            if (same != base.Elements().end()) {
                Merge(*same, layer);
            } else {
                base.Append(layer);
            }
        }
        return;
    }
    // Lists other than "layers" end here too, so the "transitions" of an extending graph replace
    // those of its base and are not added to them.
    if (!base.IsObject() || !over.IsObject()) {
        base = over;
        return;
    }
    for (const auto& [name, value] : over.Members()) {
        if (value.IsNull()) {
            base.Erase(name);
        } else if (Json* existing = base.Find(name)) {
            // The name goes along as the key, which is how the call below recognises "layers".
            Merge(*existing, value, name);
        } else {
            base.Set(name, value);
        }
    }
}

/// Builds one graph; errors go to the context with their place.
class Builder {
public:
    // Everything but `model_` is held by reference, so the arguments must outlive the Builder.
    // Read uses it as a temporary within one statement.
    Builder(ReadContext& context, AnimatorGraph& graph, const AnimatorGraphReader::ClipSource& clips,
            const AnimatorGraphReader::NameCheck& methodExists, const AnimatorGraphReader::NameCheck& behaviourExists)
        : context_(context),
          graph_(graph),
          clips_(clips),
          methodExists_(methodExists),
          behaviourExists_(behaviourExists) {}

    // The order matters: curves, conditions and blends look parameters up by name, so "parameters"
    // comes first, and `model_` must be known before the first clip is loaded. An unknown key at
    // the root ends the build at once.
    void Build(const Json& root) {
        if (!Keys(root, {"extends", "model", "rootMotionBone", "parameters", "clips", "layers"})) return;
        model_ = root["model"].AsString();
        // Without the key the graph keeps the bone it was constructed with.
        if (const Json* bone = root.Find("rootMotionBone")) graph_.rootMotionBone = bone->AsString();
        Parameters(root["parameters"]);
        Clips(root["clips"]);
        Layers(root["layers"]);
    }

private:
    // Reports each unknown key at its own place, so a misspelt one cannot pass unnoticed as a
    // missing one. Callers drop the node when this returns false.
    bool Keys(const Json& object, std::initializer_list<std::string_view> allowed) {
        if (!object.IsObject()) {
            context_.Error("should be an object");
            return false;
        }
        bool ok = true;
        for (const auto& [name, value] : object.Members()) {
            if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
                ReadContext::Step step(context_, name);
                context_.Error("is not a known key");
                ok = false;
            }
        }
        return ok;
    }

    // A missing key quietly gives the fallback. A value of the wrong kind gives it too, but with
    // an error, so reading can go on and find further mistakes.
    float Number(const Json& object, std::string_view key, float fallback) {
        const Json* value = object.Find(key);
        if (!value) return fallback;
        if (!value->IsNumber() || !std::isfinite(value->AsFloat())) {
            ReadContext::Step step(context_, key);
            context_.Error("should be a number");
            return fallback;
        }
        return static_cast<float>(value->AsFloat());
    }

    bool Flag(const Json& object, std::string_view key, bool fallback) {
        const Json* value = object.Find(key);
        if (!value) return fallback;
        if (!value->IsBool()) {
            ReadContext::Step step(context_, key);
            context_.Error("should be true or false");
            return fallback;
        }
        return value->AsBool();
    }

    // Returns -1 after an error. In that case `typeOut` is not written, so the caller's starting
    // value stays.
    int ParameterNamed(const Json& name, ParameterType* typeOut = nullptr) {
        int index = name.IsString() ? graph_.FindParameter(name.AsString()) : -1;
        if (index < 0) {
            context_.Error(fmt::format("names no parameter: {}", name.Dump()));
        } else if (typeOut) {
            *typeOut = graph_.parameters[index].type;
        }
        return index;
    }

    // Ints are accepted, since parameters hold them as floats. The index is returned even after
    // the type error; the recorded error is what makes the graph fail.
    int FloatParameter(const Json& object, std::string_view key) {
        ReadContext::Step step(context_, key);
        ParameterType type = ParameterType::Float;
        int index = ParameterNamed(object[key], &type);
        if (index >= 0 && (type == ParameterType::Bool || type == ParameterType::Trigger)) {
            context_.Error("names a parameter that is not a number");
        }
        return index;
    }

    void Parameters(const Json& parameters) {
        ReadContext::Step step(context_, "parameters");
        if (parameters.IsNull()) return;
        if (!parameters.IsObject()) return context_.Error("should be an object of names and types");
        static constexpr std::pair<std::string_view, ParameterType> kTypes[] = {{"float", ParameterType::Float},
                                                                                {"int", ParameterType::Int},
                                                                                {"bool", ParameterType::Bool},
                                                                                {"trigger", ParameterType::Trigger}};
        for (const auto& [name, node] : parameters.Members()) {
            ReadContext::Step at(context_, name);
            // "float", or {"float": 1} with a starting value.
            std::string_view typeName = node.IsString() ? std::string_view(node.AsString()) : "";
            const Json* value = nullptr;
            // For {"float": 1} the single member's key is the type and its value the start. Any
            // other shape leaves the type name empty, which matches no entry of the table.
            if (node.IsObject() && node.Size() == 1) {
                typeName = node.Members()[0].first;
                value = &node.Members()[0].second;
            }
            auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                     [&](const auto& entry) { return entry.first == typeName; });
            if (type == std::end(kTypes)) {
                context_.Error("should be \"float\", \"int\", \"bool\" or \"trigger\", or {type: value}");
                continue;
            }
            AnimatorGraph::Parameter parameter{name, type->second, 0};
            if (value) {
                // The value must suit the type: {"bool": true} starts at 1 and {"int": 3} at 3,
                // while {"bool": 1} is an error. A trigger fits neither branch, so it takes no
                // starting value.
                if (value->IsBool() && type->second == ParameterType::Bool) {
                    parameter.value = value->AsBool();
                } else if (value->IsNumber() && std::isfinite(value->AsFloat()) &&
                           (type->second == ParameterType::Float || type->second == ParameterType::Int)) {
                    parameter.value = static_cast<float>(type->second == ParameterType::Int ? double(value->AsInt())
                                                                                            : value->AsFloat());
                } else {
                    context_.Error("has a starting value that does not fit its type");
                }
            }
            // Added even after a bad starting value, so that later uses of the name do not raise
            // errors of their own.
            graph_.parameters.push_back(parameter);
        }
    }

    // The clip of a name, loaded once; -1 when it is missing (reported at the current place).
    int ClipNamed(const std::string& name) {
        // Clips are known by the name as written, so with the model "Soldier" the names "Run" and
        // "Soldier#Run" make two entries.
        if (int index = graph_.FindClip(name); index >= 0) return index;
        // "Pistol#Reload" takes the clip "Reload" from the model "Pistol"; a plain "Reload" comes
        // from the graph's own model.
        size_t hash = name.find('#');
        std::string model = hash == std::string::npos ? model_ : name.substr(0, hash);
        std::string clip = hash == std::string::npos ? name : name.substr(hash + 1);
        std::shared_ptr<const AnimationClip> loaded = clips_ ? clips_(model, clip) : nullptr;
        if (!loaded) {
            context_.Error(fmt::format("names clip '{}', which model '{}' does not have", clip, model));
            return -1;
        }
        // This can move the whole list, so a reference into graph_.clips must not be held across a
        // call.
        graph_.clips.push_back({name, std::move(loaded)});
        return static_cast<int>(graph_.clips.size()) - 1;
    }

    void Clips(const Json& clips) {
        ReadContext::Step step(context_, "clips");
        if (clips.IsNull()) return;
        if (!clips.IsObject()) return context_.Error("should be an object of clip names");
        // A clip listed here is loaded even if no state plays it. When a state does name it later,
        // ClipNamed finds this entry, and the events and curves with it.
        for (const auto& [name, node] : clips.Members()) {
            ReadContext::Step at(context_, name);
            int clip = ClipNamed(name);
            if (clip < 0 || !Keys(node, {"events", "curves"})) continue;
            // The references are taken after ClipNamed has grown the list. Neither Events nor
            // Curves adds a clip, so they stay valid.
            Events(node["events"], graph_.clips[clip]);
            Curves(node["curves"], graph_.clips[clip]);
        }
    }

    void Events(const Json& events, AnimatorGraph::Clip& clip) {
        ReadContext::Step step(context_, "events");
        if (events.IsNull()) return;
        if (!events.IsArray()) return context_.Error("should be a list");
        for (size_t i = 0; i < events.Size(); ++i) {
            ReadContext::Step at(context_, i);
            const Json& node = events[i];
            if (!Keys(node, {"time", "method", "int", "float", "string"})) continue;
            AnimatorGraph::Event event;
            event.time = Number(node, "time", 0);
            event.method = node["method"].AsString();
            // Recorded while the steps for this event are in scope, because Animator needs the
            // place for its messages long after reading.
            event.place = fmt::format("{}: {}", context_.File(), context_.Place());
            if (event.time < 0 || event.time > 1) context_.Error("has a time outside 0..1 (a share of the clip)");
            if (event.method.empty()) {
                context_.Error("needs a method");
            } else if (methodExists_ && !methodExists_(event.method)) {
                context_.Error(fmt::format("calls method '{}', which no type has", event.method));
            }
            // Of several arguments the first in the order int, float, string counts. With none of
            // them the variant stays empty, and the method is called without arguments.
            if (const Json* value = node.Find("int")) {
                if (!value->IsInt()) context_.Error("has an int argument that is not an integer");
                event.argument = static_cast<int>(value->AsInt());
            } else if (const Json* number = node.Find("float")) {
                event.argument = static_cast<float>(number->AsFloat());
            } else if (const Json* text = node.Find("string")) {
                event.argument = text->AsString();
            }
            // Kept even after an error, which does no harm: the errors above already keep the
            // graph from being returned.
            clip.events.push_back(std::move(event));
        }
    }

    void Curves(const Json& curves, AnimatorGraph::Clip& clip) {
        ReadContext::Step step(context_, "curves");
        if (curves.IsNull()) return;
        if (!curves.IsObject()) return context_.Error("should be an object of parameter names");
        for (const auto& [name, keys] : curves.Members()) {
            ReadContext::Step at(context_, name);
            // "Object:Type.field" writes a field; a plain name writes a parameter.
            if (size_t colon = name.find(':'); colon != std::string::npos) {
                // "Head:Camera.fieldOfView" becomes the target "Head" and the field
                // "Camera.fieldOfView". With nothing before the colon, as in ":Graphic.color.a",
                // the target is empty and means the animator's own object.
                AnimatorGraph::FieldCurve curve{name.substr(0, colon), name.substr(colon + 1)};
                // Animator splits the field at its first dot into component type and field path,
                // so without a dot it could never be linked.
                if (curve.field.find('.') == std::string::npos) {
                    context_.Error("should name a field as Object:Type.field");
                    continue;
                }
                // CodecOf reports bad keys itself; the curve is added only when they could be
                // read.
                if (CodecOf<Curve>::Read(keys, curve.keys, context_)) clip.fieldCurves.push_back(std::move(curve));
                continue;
            }
            AnimatorGraph::ParameterCurve curve;
            curve.parameter = graph_.FindParameter(name);
            if (curve.parameter < 0) {
                context_.Error("names no parameter");
                continue;
            }
            if (graph_.parameters[curve.parameter].type != ParameterType::Float) {
                context_.Error("a curve can only write a float parameter");
                continue;
            }
            if (CodecOf<Curve>::Read(keys, curve.keys, context_)) clip.curves.push_back(std::move(curve));
        }
    }

    void Layers(const Json& layers) {
        ReadContext::Step step(context_, "layers");
        if (!layers.IsArray() || layers.Empty()) return context_.Error("should be a list of at least one layer");
        // States first, so that transitions may name states that come later.
        for (size_t i = 0; i < layers.Size(); ++i) {
            ReadContext::Step at(context_, i);
            const Json& node = layers[i];
            // A layer skipped here would shift the indices of those after it. The skip has
            // reported an error, however, so the second pass does not run.
            if (!Keys(node, {"name", "weight", "mask", "default", "states", "anyState"})) continue;
            AnimatorGraph::Layer layer;
            layer.name = node["name"].AsString();
            if (layer.name.empty()) context_.Error("needs a name");
            // Weights outside 0..1 are pulled in without an error: 1.5 becomes 1.
            layer.weight = std::clamp(Number(node, "weight", 1), 0.0f, 1.0f);
            for (const Json& bone : node["mask"].Elements()) {
                // An empty name is refused, since Animator::BuildRig would take it for the owner
                // itself.
                if (!bone.IsString() || bone.AsString().empty()) {
                    ReadContext::Step step(context_, "mask");
                    context_.Error("should list bone names");
                    continue;
                }
                layer.mask.push_back(bone.AsString());
            }
            const Json& states = node["states"];
            ReadContext::Step inStates(context_, "states");
            if (!states.IsObject() || states.Empty()) {
                context_.Error("should be an object of at least one state");
            } else {
                // Only names for now, in the order of the JSON members; Layer pairs them up again
                // by position.
                for (const auto& [name, state] : states.Members()) layer.states.push_back({name});
            }
            graph_.layers.push_back(std::move(layer));
        }
        // The second pass relies on graph_.layers[i] belonging to layers[i], which holds only if
        // no layer was skipped. Errors in parameters or clips stop here as well, so mistakes in
        // states and transitions show up once those are mended.
        if (!context_.Ok()) return;
        for (size_t i = 0; i < layers.Size(); ++i) {
            ReadContext::Step at(context_, i);
            Layer(layers[i], static_cast<int>(i));
        }
    }

    // The second pass over a layer, when the names of its states are all known. It may add clips
    // and motions but no layers or states, so `layer` stays a valid reference throughout.
    void Layer(const Json& node, int index) {
        AnimatorGraph::Layer& layer = graph_.layers[index];
        // Without "default" the layer starts in its first state, index 0.
        if (const Json* name = node.Find("default")) {
            ReadContext::Step step(context_, "default");
            layer.defaultState = StateNamed(*name, index);
        }
        {
            ReadContext::Step step(context_, "states");
            for (size_t s = 0; s < layer.states.size(); ++s) {
                ReadContext::Step at(context_, layer.states[s].name);
                // Safe to pair by position, because the first pass took the state names from these
                // same members in the same order.
                State(node["states"].Members()[s].second, index, graph_.layers[index].states[s]);
            }
        }
        ReadContext::Step step(context_, "anyState");
        const Json& any = node["anyState"];
        for (size_t t = 0; t < any.Size(); ++t) {
            ReadContext::Step at(context_, t);
            AnimatorGraph::Transition transition;
            if (Transition(any[t], index, transition)) graph_.layers[index].anyState.push_back(transition);
        }
    }

    // On failure 0 is returned as a placeholder. The error recorded with it keeps the graph from
    // being handed out, so the wrong index is never played.
    int StateNamed(const Json& name, int layer) {
        int index = name.IsString() ? graph_.FindState(layer, name.AsString()) : -1;
        if (index < 0) {
            context_.Error(fmt::format("names no state of layer '{}': {}", graph_.layers[layer].name, name.Dump()));
            return 0;
        }
        return index;
    }

    void State(const Json& node, int layer, AnimatorGraph::State& state) {
        if (!Keys(node, {"motion", "loop", "speed", "speedParameter", "behaviours", "transitions"})) return;
        state.loop = Flag(node, "loop", false);
        state.speed = Number(node, "speed", 1);
        // Contains is asked first because the key is optional: FloatParameter would report a
        // missing one as naming no parameter.
        if (node.Contains("speedParameter")) state.speedParameter = FloatParameter(node, "speedParameter");
        {
            ReadContext::Step step(context_, "motion");
            // Without a motion a state plays the clip of its own name; a null motion leaves it empty.
            const Json* motion = node.Find("motion");
            if (!motion) {
                std::string name = state.name;
                state.motion = Motion(Json(name));
            } else if (!motion->IsNull()) {
                state.motion = Motion(*motion);
            }
        }
        {
            ReadContext::Step step(context_, "behaviours");
            const Json& behaviours = node["behaviours"];
            // `behaviours` and `behaviourSettings` must grow together, as they are matched by
            // position. A plain type name therefore adds null settings.
            for (size_t i = 0; i < behaviours.Size(); ++i) {
                ReadContext::Step at(context_, i);
                // A behaviour is its type's name, or an object of its "type" and the values of its fields.
                const Json& entry = behaviours[i];
                const bool withSettings = entry.IsObject();
                const std::string type = withSettings ? entry["type"].AsString() : entry.AsString();
                if (behaviourExists_ && !behaviourExists_(type)) {
                    context_.Error(fmt::format("names behaviour type '{}', which is not a state behaviour", type));
                }
                state.behaviours.push_back(type);
                Json settings;
                if (withSettings) {
                    settings = entry;
                    // "type" names the behaviour and is not one of its fields. What remains is
                    // later read into the new behaviour by the `setup` function of
                    // Animator::SetGraph.
                    settings.Erase("type");
                }
                state.behaviourSettings.push_back(std::move(settings));
            }
        }
        ReadContext::Step step(context_, "transitions");
        const Json& transitions = node["transitions"];
        for (size_t t = 0; t < transitions.Size(); ++t) {
            ReadContext::Step at(context_, t);
            AnimatorGraph::Transition transition;
            if (Transition(transitions[t], layer, transition)) state.transitions.push_back(transition);
        }
    }

    // Adds a motion, with any children below it, to the flat list and returns its index, or -1
    // after an error. A tree whose first child is a clip and whose second is a tree of two clips
    // takes the indices 0, then 1, then 2 with 3 and 4.
    int Motion(const Json& node) {
        if (node.IsString()) {
            int clip = ClipNamed(node.AsString());
            if (clip < 0) return -1;
            // Each mention of a clip gets a motion of its own, while the clip behind it is shared.
            graph_.motions.push_back({Kind::Clip, clip});
            return static_cast<int>(graph_.motions.size()) - 1;
        }
        if (!Keys(node, {"blend", "parameter", "parameters", "children"})) return -1;
        static constexpr std::pair<std::string_view, Kind> kKinds[] = {
            {"1D", Kind::Blend1D}, {"2D", Kind::Blend2D}, {"direct", Kind::Direct}};
        const std::string& blend = node["blend"].AsString();
        auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& entry) { return entry.first == blend; });
        if (kind == std::end(kKinds)) {
            context_.Error("needs a clip name, or \"blend\": \"1D\", \"2D\" or \"direct\"");
            return -1;
        }
        // The tree takes its place before its children, which is what AnimatorGraph asks.
        const int index = static_cast<int>(graph_.motions.size());
        graph_.motions.push_back({kind->second});
        if (kind->second == Kind::Blend1D) graph_.motions[index].parameter = FloatParameter(node, "parameter");
        if (kind->second == Kind::Blend2D) {
            ReadContext::Step step(context_, "parameters");
            const Json& names = node["parameters"];
            if (names.Size() != 2) {
                context_.Error("should name two parameters");
            } else {
                graph_.motions[index].parameter = ParameterNamed(names[size_t(0)]);
                graph_.motions[index].parameterY = ParameterNamed(names[size_t(1)]);
            }
        }
        ReadContext::Step step(context_, "children");
        const Json& children = node["children"];
        if (!children.IsArray() || children.Empty()) context_.Error("should be a list of at least one child");
        for (size_t i = 0; i < children.Size(); ++i) {
            ReadContext::Step at(context_, i);
            const Json& child = children[i];
            if (!Keys(child, {"motion", "threshold", "position", "weight"})) continue;
            AnimatorGraph::Motion::Child made;
            made.threshold = Number(child, "threshold", 0);
            if (const Json* position = child.Find("position")) {
                made.position = {position->operator[](size_t(0)).AsFloat(), position->operator[](size_t(1)).AsFloat()};
            }
            // Only a direct blend reads "weight", and there it is required: without it
            // FloatParameter reports an error.
            if (kind->second == Kind::Direct) made.weightParameter = FloatParameter(child, "weight");
            {
                ReadContext::Step inMotion(context_, "motion");
                // A child may be a tree itself, so this recurses. A child without "motion" passes
                // null, which Keys reports as not being an object.
                made.motion = Motion(child["motion"]);
            }
            graph_.motions[index].children.push_back(made);
        }
        auto& made = graph_.motions[index].children;
        if (kind->second == Kind::Blend1D) {
            // The file may list the children in any order, but Problem() wants rising thresholds:
            // 2, 0, 1 becomes 0, 1, 2. Equal thresholds keep the order of the file. Only the child
            // entries move, while the motions they point to keep their indices.
            std::stable_sort(made.begin(), made.end(),
                             [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        }
        return index;
    }

    // Returns false only when the node is not an object or has unknown keys. Other mistakes are
    // recorded in the context and still return true.
    bool Transition(const Json& node, int layer, AnimatorGraph::Transition& transition) {
        if (!Keys(node, {"to", "when", "duration", "offset", "exitTime", "mayRestart", "except"})) return false;
        {
            ReadContext::Step step(context_, "to");
            transition.to = StateNamed(node["to"], layer);
        }
        // A negative duration becomes 0 without an error.
        transition.duration = std::max(0.0f, Number(node, "duration", 0.1f));
        transition.offset = Number(node, "offset", 0);
        // The key's presence is the switch: "exitTime": 0 still sets an exit time, while leaving
        // it out sets none, although `exitTime` then reads 1.
        transition.hasExitTime = node.Contains("exitTime");
        transition.exitTime = Number(node, "exitTime", 1);
        transition.mayRestart = Flag(node, "mayRestart", false);
        if (const Json* except = node.Find("except")) {
            ReadContext::Step step(context_, "except");
            for (size_t i = 0; i < except->Size(); ++i) {
                ReadContext::Step at(context_, i);
                const int from = StateNamed((*except)[i], layer);
                if (from >= 0) transition.except.push_back(from);
            }
        }
        ReadContext::Step step(context_, "when");
        const Json& when = node["when"];
        for (size_t i = 0; i < when.Size(); ++i) {
            ReadContext::Step at(context_, i);
            Condition(when[i].AsString(), transition);
        }
        // Problem() tests this too, but here the error carries the place of the transition. A
        // condition that failed to parse was not added, so it can lead to this message as well.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            context_.Error("a transition needs a condition or an exit time");
        }
        return true;
    }

    // "Name", "!Name", or "Name op number" with op one of > < == !=.
    void Condition(std::string_view text, AnimatorGraph::Transition& transition) {
        auto trim = [](std::string_view s) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            return s;
        };
        text = trim(text);
        AnimatorGraph::Condition condition;
        static constexpr std::pair<std::string_view, Mode> kOperators[] = {
            {"==", Mode::Equals}, {"!=", Mode::NotEqual}, {">", Mode::Greater}, {"<", Mode::Less}};
        std::string_view name = text;
        bool compared = false;
        // "Speed > 0.5" splits into the name "Speed", the mode Greater and the threshold 0.5.
        // There is no ">=": in "Speed >= 2" the ">" matches and leaves "= 2", which is refused as
        // a number.
        for (const auto& [symbol, mode] : kOperators) {
            size_t at = text.find(symbol);
            if (at == std::string_view::npos) continue;
            name = trim(text.substr(0, at));
            // Copied into a string because strtof reads up to a terminating zero, which a
            // string_view does not promise.
            std::string number(trim(text.substr(at + symbol.size())));
            char* end = nullptr;
            condition.threshold = std::strtof(number.c_str(), &end);
            // strtof accepts a leading number and stops, so `end` must have reached the end of the
            // text: "0.5x" fails. An empty text needs its own test, as there `end` is at the end
            // already. "1e50" overflows to infinity and is refused.
            if (number.empty() || *end != '\0' || !std::isfinite(condition.threshold)) {
                context_.Error(fmt::format("'{}' does not compare with a number", text));
                return;
            }
            condition.mode = mode;
            compared = true;
            break;
        }
        // Looked at only when no operator was found, so the "!" of "!=" is not taken for a
        // negation.
        if (!compared && !name.empty() && name.front() == '!') {
            condition.mode = Mode::IfNot;
            name = trim(name.substr(1));
        }
        condition.parameter = ParameterNamed(Json(name));
        if (condition.parameter < 0) return;
        ParameterType type = graph_.parameters[condition.parameter].type;
        bool isNumber = type == ParameterType::Float || type == ParameterType::Int;
        // Numbers must be compared and bools and triggers must not: "Speed" alone fails for a
        // float, and so does "Jump > 1" for a trigger.
        if (compared != isNumber) {
            context_.Error(fmt::format(
                "'{}' {}", text,
                compared ? "compares a parameter that is not a number" : "needs a comparison for a number parameter"));
            return;
        }
        transition.conditions.push_back(condition);
    }

    ReadContext& context_;
    AnimatorGraph& graph_;
    const AnimatorGraphReader::ClipSource& clips_;
    const AnimatorGraphReader::NameCheck& methodExists_;
    const AnimatorGraphReader::NameCheck& behaviourExists_;
    // The model that clip names without a "#" refer to.
    std::string model_;
};

// A graph is read without knowing which objects will play it, so a method of any described type
// will do.
bool AnyTypeHasMethod(std::string_view method) {
    for (const TypeInfo* type : Types::All()) {
        if (type->FindMethod(method)) return true;
    }
    return false;
}

// The type must also be one that can be created, because Animator makes the behaviours from their
// type names.
bool IsStateBehaviour(std::string_view name) {
    const TypeInfo* type = Types::Find(name);
    const TypeInfo* behaviour = Types::Of<StateBehaviour>();
    return type && behaviour && type->IsA(*behaviour) && type->CanCreate();
}

// Resources: "Animators/Soldier" is the graph in Animators/Soldier.animator.json, whose clips come from its model's
// file, "Model#Clip". The double extension keeps other JSON (tables, templates) from being read as graphs.
constexpr const char* kGraphExtension = ".animator.json";

// The variable exists only for its initialiser, which registers the loader when static objects are
// set up.
[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader<AnimatorGraph>({kGraphExtension}, [](const ResourceFile& file) -> Asset<AnimatorGraph> {
        // A file that cannot be read gives nullptr without a message from here.
        std::optional<std::string> text = file.Read();
        if (!text) return nullptr;
        // The model files stay read while the graph is, so that its clips come from one read of each file; the
        // cache keeps a file only while something holds it, and a clip does not hold its file.
        std::vector<Asset<ClipLibrary>> libraries;
        AnimatorGraphReader reader(
            [&libraries](std::string_view model, std::string_view clip) -> std::shared_ptr<const AnimationClip> {
                // A missing file is left to the clip's own load, which names it.
                Asset<ClipLibrary> library =
                    Resources::Locate(model, {".gltf", ".glb"}) ? Resources::Load<ClipLibrary>(model) : nullptr;
                // Holds each library once, however many clips come from it. The list lives until
                // the loader returns, which is after the whole graph has been read.
                if (library && std::find(libraries.begin(), libraries.end(), library) == libraries.end())
                    libraries.push_back(library);
                return Resources::Load<AnimationClip>(fmt::format("{}#{}", model, clip));
            },
            [](std::string_view path) -> std::optional<std::string> {
                // A base graph is found as any graph resource is, so "extends" is written without
                // the extension: "Animators/Soldier".
                std::optional<std::filesystem::path> found = Resources::Locate(path, {kGraphExtension});
                return found ? Files::Read(*found) : std::nullopt;
            });
        std::shared_ptr<AnimatorGraph> graph = reader.Read(file.path, *text);
        for (const std::string& error : reader.Errors()) log::Error("{}", error);
        return graph;
    });
    return true;
}();

}  // namespace

// Both sources may be empty functions: without `files` any "extends" fails, and without `clips`
// any clip counts as missing. The name checks start out as lookups among the described types.
AnimatorGraphReader::AnimatorGraphReader(ClipSource clips, FileSource files)
    : clips_(std::move(clips)),
      files_(std::move(files)),
      methodExists_(AnyTypeHasMethod),
      behaviourExists_(IsStateBehaviour) {}

// Returns the JSON with its bases laid underneath. The recursion reaches the root of the chain
// first and merges on the way back, so the most derived graph has the last say. Errors carry the
// name of the graph in which they occur, not the one that was asked for.
std::optional<Json> AnimatorGraphReader::Flatten(std::string_view path, std::string_view text, int depth) {
    std::string error;
    std::optional<Json> json = Json::Parse(text, &error);
    if (!json) {
        errors_.push_back(fmt::format("{}: {}", path, error));
        return std::nullopt;
    }
    const Json* extends = json->Find("extends");
    if (!extends) return json;
    const std::string base = extends->AsString();
    // The first file has depth 0. A graph that extends itself is parsed 17 times, at depths 0 to
    // 16, before the chain is given up.
    if (depth >= kDeepestExtends) {
        errors_.push_back(fmt::format("{}: extends: the chain of graphs loops or runs too deep", path));
        return std::nullopt;
    }
    std::optional<std::string> baseText = files_ ? files_(base) : std::nullopt;
    if (!baseText) {
        errors_.push_back(fmt::format("{}: extends: no graph '{}'", path, base));
        return std::nullopt;
    }
    std::optional<Json> merged = Flatten(base, *baseText, depth + 1);
    if (!merged) return std::nullopt;
    // Erased before merging, or Merge would copy the key into the result.
    json->Erase("extends");
    Merge(*merged, *json);
    return merged;
}

// Each call starts with an empty error list, so errors belong to the latest read. The result is a
// complete graph or nullptr, never a partly built one.
std::shared_ptr<AnimatorGraph> AnimatorGraphReader::Read(std::string_view path, std::string_view text) {
    errors_.clear();
    std::optional<Json> json = Flatten(path, text, 0);
    if (!json) return nullptr;
    auto graph = std::make_shared<AnimatorGraph>();
    graph->source = std::string(path);
    ReadContext context{std::string(path)};
    Builder(context, *graph, clips_, methodExists_, behaviourExists_).Build(*json);
    if (context.Ok()) {
        // Run only on a graph built without errors, since failed lookups leave -1 or placeholder
        // indices that would be reported a second time. It catches what Builder does not test,
        // such as a 2D blend with more than 32 children.
        if (std::string problem = graph->Problem(); !problem.empty()) context.Error(problem);
    }
    if (!context.Ok()) {
        errors_ = context.Errors();
        return nullptr;
    }
    return graph;
}

}  // namespace mortwake
