#pragma once
// Reads animator graphs from their JSON files, which may extend one another.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.h"

namespace mortwake {

class Json;

/// Turns a graph file into an AnimatorGraph, resolving every name. A missing clip, state, parameter, method or
/// behaviour is an error that names the file and the place in it; a graph with errors is not made.
class AnimatorGraphReader {
public:
    /// The clip `clip` of the model `model` (the graph's "model" unless a name says "Model#Clip"), or nullptr.
    using ClipSource =
        std::function<std::shared_ptr<const AnimationClip>(std::string_view model, std::string_view clip)>;
    /// The text of a graph file named by "extends" (a resource path), or nothing when there is none.
    using FileSource = std::function<std::optional<std::string>(std::string_view path)>;
    /// Whether a name is that of something the graph may use (an event method, a behaviour type).
    using NameCheck = std::function<bool(std::string_view name)>;

    AnimatorGraphReader(ClipSource clips, FileSource files);
    /// By default a method must be described on some type and a behaviour must be a described StateBehaviour.
    void SetMethodCheck(NameCheck check) { methodExists_ = std::move(check); }
    void SetBehaviourCheck(NameCheck check) { behaviourExists_ = std::move(check); }

    /// The graph of a file's text, or nullptr with Errors() saying why.
    std::shared_ptr<AnimatorGraph> Read(std::string_view path, std::string_view text);
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::optional<Json> Flatten(std::string_view path, std::string_view text, int depth);

    ClipSource clips_;
    FileSource files_;
    NameCheck methodExists_, behaviourExists_;
    std::vector<std::string> errors_;
};

}  // namespace mortwake
