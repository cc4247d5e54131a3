#pragma once
// An animator graph as data: parameters, layers of states, transitions, blend trees, events and curves.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mortwake {

/// A graph that a file describes (see docs/content.md). Names are resolved to indices when it is built, so a
/// graph that passes `Problem()` cannot name a missing state, clip or parameter.
class AnimatorGraph {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float value = 0;  ///< The starting value; ints and bools are held as floats.
    };

    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        int parameter = -1;
        Mode mode = Mode::If;
        float threshold = 0;
    };

    /// A move from the state it belongs to (or from any state) to `to`.
    struct Transition {
        int to = -1;  ///< State index in the same layer.
        std::vector<Condition> conditions;
        float duration = 0.1f;     ///< Seconds of cross-fade.
        float offset = 0;          ///< Normalised time at which the destination starts.
        bool hasExitTime = false;  ///< Taken only once the source reaches `exitTime` (normalised, each loop if < 1).
        float exitTime = 1;
        bool mayRestart = false;  ///< For any-state transitions: may restart the state that is playing.
        /// For any-state transitions: states it is never taken from, so that a state entered by a parameter can
        /// lead on to others that the same parameter's value still describes.
        std::vector<int> except;
    };

    /// A clip, or a blend of child motions by parameters. Motions are kept flat; children refer to indices.
    struct Motion {
        enum class Kind { Clip, Blend1D, Blend2D, Direct };
        struct Child {
            int motion = -1;
            float threshold = 0;       ///< Blend1D
            Vec2 position{0};          ///< Blend2D
            int weightParameter = -1;  ///< Direct
        };
        Kind kind = Kind::Clip;
        int clip = -1;  ///< Clip: index into `clips`.
        int parameter = -1, parameterY = -1;
        std::vector<Child> children;
    };

    struct State {
        std::string name;
        int motion = -1;  ///< -1: an empty state that holds the rest pose.
        float speed = 1;
        int speedParameter = -1;  ///< When set, the speed is multiplied by this float.
        bool loop = false;
        std::vector<std::string> behaviours;  ///< Type names of the state behaviours made for each animator.
        /// Per behaviour, by position: the values of its described fields (null, or missing, for none).
        std::vector<Json> behaviourSettings;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1;               ///< The first layer always counts fully.
        std::vector<std::string> mask;  ///< Bones moved by this layer, each with everything below it; empty: all.
        std::vector<State> states;
        int defaultState = 0;
        std::vector<Transition> anyState;
    };

    /// A method to call when a clip passes `time` (normalised), once in each loop.
    struct Event {
        float time = 0;
        std::string method;
        std::variant<std::monostate, int, float, std::string> argument;
        std::string place;  ///< File and place that defined it, for messages.
    };
    /// Keys over a clip's normalised time that write a parameter while the clip plays.
    struct ParameterCurve {
        int parameter = -1;
        Curve keys;
    };
    /// Keys over a clip's normalised time that write a float field, as a Float channel of the clip would.
    struct FieldCurve {
        std::string target;  ///< Object name; "" is the animator's own object.
        std::string field;   ///< "Camera.fieldOfView", "Graphic.color.a".
        Curve keys;
    };
    struct Clip {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Event> events;
        std::vector<ParameterCurve> curves;
        std::vector<FieldCurve> fieldCurves;
    };

    static constexpr size_t kMost2DChildren = 32;

    std::string source;  ///< The file it came from.
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Motion> motions;
    std::vector<Clip> clips;
    std::string rootMotionBone = "Hips";  ///< Whose horizontal travel becomes root motion.

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int FindClip(std::string_view name) const;
    /// What makes the graph unusable ("" when nothing): every index in range, every transition able to fire.
    std::string Problem() const;
};

}  // namespace mortwake
