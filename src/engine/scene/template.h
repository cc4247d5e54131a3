#pragma once
// Object trees made from JSON templates, and copies of live ones.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

class Json;
class ReadContext;
class SceneObject;

/// Makes object trees from templates: JSON files with comments that describe one tree, may extend another
/// template or a model, and name components, fields, references, assets and method bindings (see
/// docs/architecture.md). Also copies live subtrees. The tree is built inactive, its references and bindings are
/// resolved, and only then does it wake, so every OnWake sees a finished tree.
class Template {
public:
    /// Makes the object tree of a model file (a path without extension) under `parent`, named `name`; returns its
    /// root, or nullptr after reporting through `context`. The renderer provides it.
    using ModelImporter = std::function<SceneObject*(std::string_view path, std::string_view name, SceneObject* parent,
                                                     ReadContext& context)>;
    static void SetModelImporter(std::vector<std::string> extensions, ModelImporter importer);

    /// The tree of the template at `path` (no extension) under `parent` (nullptr: a root), named after the last
    /// part of the path. Errors name the file and the place inside it; they are logged, counted as one fault, and
    /// added to `errors`. What could be built is built. nullptr when the file is missing or unreadable.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr,
                                    std::vector<std::string>* errors = nullptr);
    /// The same from a template already read; `file` names it in errors and gives the root its name.
    static SceneObject* InstantiateJson(const Json& json, std::string_view file, SceneObject* parent = nullptr,
                                        std::vector<std::string>* errors = nullptr);
    /// Builds the template at `path` without waking it, reports as Instantiate does, and destroys it again; for
    /// checking content. Returns whether there were no errors.
    static bool Check(std::string_view path, std::vector<std::string>* errors = nullptr);
    /// Builds the scene template at `path`: its root's children become top-level objects, and wake once all are
    /// in place. Returns them; errors as for Instantiate.
    static std::vector<SceneObject*> InstantiateScene(std::string_view path,
                                                      std::vector<std::string>* errors = nullptr);
    /// A copy of a live subtree under `parent`, with references inside the subtree pointing at the copies and
    /// references outside kept. Components whose type is not described cannot be copied and are left out (logged).
    static SceneObject* Copy(const SceneObject& original, SceneObject* parent = nullptr);

    /// Forgets templates read so far, so that the next use reads the files again.
    static void ClearCache();
};

/// Shorthands for Template::Instantiate and Template::Copy.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace mortwake
