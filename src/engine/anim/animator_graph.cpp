/*
 * Looks up the parts of an animator graph by name and checks that a finished graph holds together.
 * The Find methods turn names into indices, with -1 for none, and Problem() tests the indices that
 * the graph stores, going through layers, motions and clips in turn and stopping at the first
 * fault. Animator::SetGraph and AnimatorGraphReader::Read both refuse a graph for which it returns
 * any text.
 */
#include "engine/anim/animator_graph.h"

#include <fmt/format.h>

#include <cmath>

namespace mortwake {
namespace {

// A linear search over any list whose elements have a `name`. With duplicate names the first one
// wins.
template <typename T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// -1 counts as out of range, so a caller that allows it for "none" has to test for it first.
bool InRange(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

int AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}
int AnimatorGraph::FindLayer(std::string_view name) const {
    return IndexOf(layers, name);
}
int AnimatorGraph::FindClip(std::string_view name) const {
    return IndexOf(clips, name);
}

int AnimatorGraph::FindState(int layer, std::string_view name) const {
    if (!InRange(layer, layers.size())) return -1;
    return IndexOf(layers[layer].states, name);
}

std::string AnimatorGraph::Problem() const {
    // Returns the end of a sentence that the callers complete, as in "state 'Run': a transition
    // goes to state 7".
    auto transitionProblem = [&](const Transition& t, const Layer& layer) -> std::string {
        if (!InRange(t.to, layer.states.size())) return fmt::format("goes to state {}", t.to);
        if (t.conditions.empty() && !t.hasExitTime) return "has neither conditions nor an exit time";
        // Written as !(x >= 0) so that NaN fails along with negative numbers; isfinite then stops
        // infinity. A duration of 0 passes.
        if (!(t.duration >= 0) || !std::isfinite(t.duration)) return fmt::format("lasts {} s", t.duration);
        for (const Condition& c : t.conditions) {
            if (!InRange(c.parameter, parameters.size())) return fmt::format("tests parameter {}", c.parameter);
        }
        return "";
    };
    if (layers.empty()) return "has no layers";
    for (const Layer& layer : layers) {
        if (layer.states.empty()) return fmt::format("layer '{}' has no states", layer.name);
        if (!InRange(layer.defaultState, layer.states.size())) {
            return fmt::format("layer '{}' starts in state {}", layer.name, layer.defaultState);
        }
        for (const Transition& t : layer.anyState) {
            if (std::string p = transitionProblem(t, layer); !p.empty()) {
                return fmt::format("layer '{}': an any-state transition {}", layer.name, p);
            }
        }
        for (const State& state : layer.states) {
            // -1 is a valid choice here: the state has no motion.
            if (state.motion != -1 && !InRange(state.motion, motions.size())) {
                return fmt::format("state '{}' plays motion {}", state.name, state.motion);
            }
            if (state.speedParameter != -1 && !InRange(state.speedParameter, parameters.size())) {
                return fmt::format("state '{}' takes its speed from parameter {}", state.name, state.speedParameter);
            }
            for (const Transition& t : state.transitions) {
                if (std::string p = transitionProblem(t, layer); !p.empty()) {
                    return fmt::format("state '{}': a transition {}", state.name, p);
                }
            }
        }
    }
    for (size_t i = 0; i < motions.size(); ++i) {
        const Motion& m = motions[i];
        if (m.kind == Motion::Kind::Clip) {
            if (!InRange(m.clip, clips.size())) return fmt::format("motion {} plays clip {}", i, m.clip);
            continue;
        }
        if (m.children.empty()) return fmt::format("blend tree {} has no children", i);
        if (m.kind == Motion::Kind::Blend2D && m.children.size() > kMost2DChildren) {
            return fmt::format("blend tree {} has more than {} children", i, kMost2DChildren);
        }
        // Neighbours are compared, and equal thresholds pass: 0, 1, 1, 2 is in order, 0, 2, 1 is
        // not.
        for (size_t c = 1; m.kind == Motion::Kind::Blend1D && c < m.children.size(); ++c) {
            if (m.children[c].threshold < m.children[c - 1].threshold) {
                return fmt::format("blend tree {} has thresholds out of order", i);
            }
        }
        // A direct blend has no parameter of its own; each of its children is weighed by one
        // instead, which is tested below.
        bool needsX = m.kind != Motion::Kind::Direct, needsY = m.kind == Motion::Kind::Blend2D;
        if ((needsX && !InRange(m.parameter, parameters.size())) ||
            (needsY && !InRange(m.parameterY, parameters.size()))) {
            return fmt::format("blend tree {} blends by a missing parameter", i);
        }
        for (const Motion::Child& child : m.children) {
            // Children come after their tree, which rules out cycles.
            if (child.motion <= static_cast<int>(i) || !InRange(child.motion, motions.size())) {
                return fmt::format("blend tree {} has child motion {}", i, child.motion);
            }
            if (m.kind == Motion::Kind::Direct && !InRange(child.weightParameter, parameters.size())) {
                return fmt::format("blend tree {} weighs a child by a missing parameter", i);
            }
        }
    }
    for (const Clip& clip : clips) {
        // Animator::BuildRig follows this pointer without a test of its own and relies on this
        // check.
        if (!clip.clip) return fmt::format("clip '{}' is not loaded", clip.name);
        for (const ParameterCurve& curve : clip.curves) {
            if (!InRange(curve.parameter, parameters.size())) {
                return fmt::format("clip '{}' has a curve for parameter {}", clip.name, curve.parameter);
            }
        }
    }
    return "";
}

}  // namespace mortwake
