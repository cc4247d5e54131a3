/*
 * Builds object trees from JSON templates and copies live ones. A Session opens each file with
 * BuildFile, which gathers its variables and hands the root to Build; Build first makes the base a
 * node extends, then Apply lays the node's own fields, components and children over it, coming
 * back to Build for new children. References and method bindings wait for ResolveDeferred, since
 * they may name objects made later. A tree read from a file grows under an inactive holder and
 * leaves it only after that step. Parsed files and constants are shared by the whole process until
 * ClearCache.
 */
#include "engine/scene/template.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/describe.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/resource_read_context.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

constexpr std::string_view kTemplateExtension = ".json";
constexpr int64_t kMaxRepeat = 1000;

/// A template file as read: its tree, or why it could not be read.
struct TemplateSource {
    std::string file;  ///< The resource path with its extension, as errors name it.
    // Empty when the file could not be read or parsed; BuildFile then reports the error text under
    // the file's name.
    std::optional<Json> json;
    std::string error;
};

/// The model importer and the templates read so far, for the whole process.
struct Shared {
    std::vector<std::string> modelExtensions;
    Template::ModelImporter importer;
    std::map<std::string, std::shared_ptr<const TemplateSource>, std::less<>> sources;
    std::optional<std::map<std::string, Json, std::less<>>> constants;
};

// The state is made at the first call, so it is ready even for code that runs before main.
Shared& Globals() {
    static Shared shared;
    return shared;
}

/// Variables visible in one place of a file: the constants, the file's vars as its extender set them, and the
/// index of a repeated child.
using Scope = std::map<std::string, Json, std::less<>>;

// Gives a root object its name: "Enemies/Boss" yields "Boss", and a path without a slash comes
// back whole. The result is a view into the caller's text.
std::string_view LastSegment(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Returns null only when no such file is found, and that is not remembered, so the next call looks
// again. A file that fails to read or parse is kept with its error and not read again before
// ClearCache. The caller shares ownership, so a source stays alive during a build even if the
// cache is cleared.
std::shared_ptr<const TemplateSource> ReadSource(std::string_view path) {
    Shared& shared = Globals();
    if (auto found = shared.sources.find(path); found != shared.sources.end()) return found->second;
    std::optional<std::filesystem::path> file = Resources::Locate(path, {std::string(kTemplateExtension)});
    if (!file) return nullptr;
    auto source = std::make_shared<TemplateSource>();
    source->file = std::string(path) + std::string(kTemplateExtension);
    std::string error;
    if (std::optional<std::string> text = Files::Read(*file, &error)) {
        source->json = Json::Parse(*text, &error);
    }
    source->error = error;
    shared.sources.emplace(std::string(path), source);
    return source;
}

const Scope& Constants() {
    Shared& shared = Globals();
    if (shared.constants) return *shared.constants;
    // The empty map is put in place first, so a missing or broken file leaves no constants and is
    // tried once, not again for each file built.
    shared.constants.emplace();
    if (auto source = ReadSource("Constants")) {
        if (source->json && source->json->IsObject()) {
            // Values are stored as written: a '$' inside a constant is not expanded here, nor
            // later when the constant is put in place of its name.
            for (const auto& [name, value] : source->json->Members()) (*shared.constants)[name] = value;
        } else {
            log::Error("{}: {}", source->file, source->json ? "expected an object of constants" : source->error);
        }
    }
    return *shared.constants;
}

bool IsIdentifierChar(char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// `$name` stands for a variable: a whole string becomes its value, of any kind; inside text it becomes its text.
Json Substitute(const Json& value, const Scope& scope, ReadContext& context) {
    // Arrays and objects are rebuilt member by member, each under its own step, so an unknown
    // variable is reported where it stands. Keys are copied unchanged; only values are searched
    // for variables.
    if (value.IsArray()) {
        Json copy = Json::MakeArray();
        for (size_t i = 0; i < value.Size(); ++i) {
            ReadContext::Step step(context, i);
            copy.Append(Substitute(value[i], scope, context));
        }
        return copy;
    }
    if (value.IsObject()) {
        Json copy = Json::MakeObject();
        for (const auto& [key, member] : value.Members()) {
            ReadContext::Step step(context, key);
            copy.Set(key, Substitute(member, scope, context));
        }
        return copy;
    }
    if (!value.IsString() || value.AsString().find('$') == std::string::npos) return value;
    const std::string& text = value.AsString();
    std::string out;
    // With speed = 5, "$speed" returns the number 5 itself, while "v$speed!" becomes the text
    // "v5!". A name takes as many identifier characters as it can, so "$speedX" asks for speedX.
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        while (text[i] == '$' && end < text.size() && IsIdentifierChar(text[end])) ++end;
        // A '$' with no identifier character after it is ordinary text and is copied like any
        // other character.
        if (text[i] != '$' || end == i + 1) {
            out += text[i++];
            continue;
        }
        std::string_view name(text.data() + i + 1, end - i - 1);
        auto found = scope.find(name);
        if (found == scope.end()) {
            // The unknown name is reported and left in the text, so reading goes on and further
            // errors in the file still come to light.
            context.Error(fmt::format("unknown variable '${}'", name));
            out.append(text, i, end - i);
        } else if (i == 0 && end == text.size()) {
            return found->second;
        } else {
            out += found->second.IsString() ? found->second.AsString() : found->second.Dump();
        }
        i = end;
    }
    return Json(out);
}

/// Whether `name` fits `pattern`, where '*' stands for any run of characters.
bool Matches(std::string_view name, std::string_view pattern) {
    size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    std::string_view rest = pattern.substr(star + 1);
    // Tries each length for the star's run, the empty one included. For "Gun12" and "Gun*2" the
    // rest is "2": it fails against "12", then fits "2". The prefix test above ensures that the
    // name has at least `star` characters, so substr stays in range.
    for (size_t at = star; at <= name.size(); ++at) {
        if (Matches(name.substr(at), rest)) return true;
    }
    return false;
}

// Gives at least one segment, even for an empty path, so callers may read segments[0]. Empty parts
// are kept: "a//b" gives "a", "" and "b". The segments are views, so the path's text must outlive
// them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return segments;
}

// Collects each living object reached by matching one segment per level, depth first and in child
// order. When the index has passed the last segment, the object itself is the result.
void Walk(SceneObject& object, const std::vector<std::string_view>& segments, size_t index,
          std::vector<SceneObject*>& found) {
    if (index == segments.size()) {
        found.push_back(&object);
        return;
    }
    for (const auto& child : object.Children()) {
        if (child->IsAlive() && Matches(child->Name(), segments[index])) Walk(*child, segments, index + 1, found);
    }
}

/// Objects named by a template's object path as seen from `from`: "." and ".." step from it; otherwise the first
/// name may be a descendant at any depth (nearest first) of `from` or, failing that, of each of its ancestors.
std::vector<SceneObject*> FindByPath(SceneObject& from, std::string_view path) {
    std::vector<std::string_view> segments = SplitPath(path);
    SceneObject* start = &from;
    size_t first = 0;
    // Only leading dots step. A "." or ".." that follows a name is compared with child names like
    // any other segment. Stepping above a top-level object finds nothing.
    while (first < segments.size() && (segments[first] == "." || segments[first] == "..")) {
        if (segments[first] == "..") start = start->Parent();
        if (!start) return {};
        ++first;
    }
    std::vector<SceneObject*> found;
    if (first == segments.size()) {
        found.push_back(start);
        return found;
    }
    // After a leading dot the path is exact: the next name must be a direct child, with no search
    // at greater depth.
    if (first > 0) {
        Walk(*start, segments, first, found);
        return found;
    }
    // Each round searches breadth first below one ancestor, so shallower matches of the first name
    // come first in the list. The first ancestor with a full match ends the search, and all the
    // matches below it are returned. An ancestor's own name is tested only when the search starts
    // higher up.
    for (SceneObject* ancestor = &from; ancestor; ancestor = ancestor->Parent()) {
        std::deque<SceneObject*> queue{ancestor};
        while (!queue.empty()) {
            SceneObject* object = queue.front();
            queue.pop_front();
            for (const auto& child : object->Children()) {
                if (!child->IsAlive()) continue;
                if (Matches(child->Name(), segments[0])) Walk(*child, segments, 1, found);
                queue.push_back(child.get());
            }
        }
        if (!found.empty()) return found;
    }
    return found;
}

/// A child to edit: "a/b" below `object`, or with "**/" the first descendant at any depth that fits the rest.
SceneObject* FindForEdit(SceneObject& object, std::string_view key) {
    if (!key.starts_with("**/")) return object.Find(key);
    std::vector<std::string_view> segments = SplitPath(key.substr(3));
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        // Children go onto the stack in reverse, so they come off in their own order and the first
        // match is the first in a depth-first reading of the tree.
        for (auto child = at->Children().rbegin(); child != at->Children().rend(); ++child) {
            stack.push_back(child->get());
        }
        if (at == &object || at->Name() != segments[0]) continue;
        std::vector<SceneObject*> found;
        Walk(*at, segments, 1, found);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

// Counts from 1 and only among living components of exactly this type; a derived type does not
// count. The decrement comes last in the condition, so components of other types do not use up a
// number.
Component* NthComponent(SceneObject& object, const TypeInfo& type, int nth) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && Types::OfObject(*component) == &type && --nth == 0) return component.get();
    }
    return nullptr;
}

int CountComponents(SceneObject& object, const TypeInfo& type) {
    int count = 0;
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && Types::OfObject(*component) == &type) ++count;
    }
    return count;
}

class Session;

/// Reads one file's part of a tree; references and method bindings wait in the session until the tree is built.
/// Its assets load as a stand-alone record's do.
class FileContext : public ResourceReadContext {
public:
    FileContext(std::string file, Session& session) : ResourceReadContext(std::move(file)), session_(session) {}

    SceneObject* object = nullptr;  ///< Whose component is being read.
    Component* component = nullptr;

    void ResolveRef(RefRequest request) override;
    void ResolveMethod(MethodRequest request) override;

private:
    Session& session_;
};

/// A reference or binding to resolve once the tree is built, with the place it was written.
struct Deferred {
    // Points into the session's contexts, so a request must be resolved while its session lives.
    FileContext* context;
    std::string place;
    // The owner is held through Ref, which lets ResolveDeferred notice that a later edit has
    // destroyed the object or component.
    Ref<SceneObject> object;
    Ref<Component> component;
    // One of the two requests is set; ResolveDeferred takes the method when this one is empty.
    std::optional<RefRequest> ref;
    std::optional<MethodRequest> method;
};

/// One instantiation: the files it reads, and what waits for the finished tree.
class Session {
public:
    explicit Session(World& world) : world_(world) {}

    SceneObject* BuildFile(const TemplateSource& source, const Json* with, std::string name, SceneObject* parent,
                           FileContext* extender);
    void ResolveDeferred();
    std::vector<std::string> Errors() const;
    void Defer(Deferred deferred) { deferred_.push_back(std::move(deferred)); }

private:
    FileContext& Open(const std::string& file) {
        // Each context has its own allocation because deferred requests and callers keep its
        // address while the vector grows.
        contexts_.push_back(std::make_unique<FileContext>(file, *this));
        return *contexts_.back();
    }
    SceneObject* Build(const Json& node, std::string name, SceneObject* parent, const Scope& scope,
                       FileContext& context, bool fileRoot);
    SceneObject* Extend(const std::string& path, const Json* with, std::string name, SceneObject* parent,
                        FileContext& context);
    void Apply(SceneObject& object, const Json& node, const Scope& scope, FileContext& context, bool fileRoot);
    void ApplyProperty(SceneObject& object, const std::string& key, const Json& value, FileContext& context);
    void ApplyComponent(SceneObject& object, const std::string& key, const Json& value, FileContext& context);
    void ApplyChildren(SceneObject& object, const Json& children, const Scope& scope, FileContext& context);
    void ResolveRefNow(Deferred& deferred);
    void ResolveMethodNow(Deferred& deferred);

    World& world_;
    std::vector<std::unique_ptr<FileContext>> contexts_;
    std::vector<Deferred> deferred_;
    std::vector<std::string> files_;  ///< Being built, innermost last; a file may not extend itself.
};

void FileContext::ResolveRef(RefRequest request) {
    // The place and the owner are recorded now, since the context will have moved on to other
    // fields by the time the request is resolved.
    session_.Defer(
        Deferred{this, Place(), Ref<SceneObject>(object), Ref<Component>(component), std::move(request), std::nullopt});
}

void FileContext::ResolveMethod(MethodRequest request) {
    session_.Defer(
        Deferred{this, Place(), Ref<SceneObject>(object), Ref<Component>(component), std::nullopt, std::move(request)});
}

SceneObject* Session::BuildFile(const TemplateSource& source, const Json* with, std::string name, SceneObject* parent,
                                FileContext* extender) {
    // Each use of a file gets a context of its own, so a template extended twice reports its
    // errors twice, in the order in which the uses were opened.
    FileContext& context = Open(source.file);
    if (!source.json) {
        context.Error(source.error);
        return nullptr;
    }
    const Json& root = *source.json;
    if (!root.IsObject()) {
        context.Error("a template is an object");
        return nullptr;
    }
    // The scope is a copy, so a file's variables may hide constants without changing them for
    // other files.
    Scope scope = Constants();
    if (const Json* vars = root.Find("vars")) {
        ReadContext::Step step(context, "vars");
        if (!vars->IsObject()) context.Error("expected an object of variables");
        for (const auto& [key, value] : vars->IsObject() ? vars->Members() : Json::Object{}) {
            // Each default sees the constants and the variables this loop has already set; one
            // that it has yet to reach is not known here.
            scope[key] = Substitute(value, scope, context);
        }
    }
    if (with) {
        const Json* vars = root.Find("vars");
        // Only variables the file declares can be set, so a constant cannot be changed this way
        // unless the file has a variable of that name. Errors go to the extender, where the values
        // were written; it may be null only when `with` is null too. Defaults are already worked
        // out: with a = 1 and b = "$a", setting a to 2 leaves b at 1.
        for (const auto& [key, value] : with->Members()) {
            if (!vars || !vars->IsObject() || !vars->Contains(key)) {
                ReadContext::Step step(*extender, "with");
                ReadContext::Step member(*extender, key);
                extender->Error(fmt::format("'{}' is not a variable of {}", key, source.file));
                continue;
            }
            scope[key] = value;
        }
    }
    // The file counts as being built for as long as its nodes are, which is how Extend notices a
    // circle. The returns above come before the push, so pushes and pops stay paired.
    files_.push_back(source.file);
    SceneObject* made = Build(root, std::move(name), parent, scope, context, true);
    files_.pop_back();
    return made;
}

// Never returns null, which ApplyChildren relies on when it sets the sibling index of the result.
SceneObject* Session::Build(const Json& node, std::string name, SceneObject* parent, const Scope& scope,
                            FileContext& context, bool fileRoot) {
    SceneObject* object = nullptr;
    if (const Json* extends = node.Find("extends")) {
        Json path;
        {
            // The inner block closes this step before "with" is read; otherwise errors there would
            // be placed under "extends".
            ReadContext::Step step(context, "extends");
            path = Substitute(*extends, scope, context);
            if (!path.IsString()) context.Error("expected the path of a template or a model");
        }
        std::optional<Json> with;
        if (const Json* given = node.Find("with")) {
            ReadContext::Step step(context, "with");
            // The values are expanded in the scope of the extending file, so the extended file
            // receives finished values and not names it may not know.
            with = Substitute(*given, scope, context);
            if (!with->IsObject()) {
                context.Error("expected an object of variables");
                with.reset();
            }
        }
        // The name is copied and not moved, because the line below still needs it when Extend
        // fails.
        if (path.IsString()) object = Extend(path.AsString(), with ? &*with : nullptr, name, parent, context);
    }
    // With no base, or one that failed, an empty object takes its place, so the node's own content
    // is still applied and its errors are found.
    if (!object) object = &world_.CreateObject(std::move(name), parent);
    Apply(*object, node, scope, context, fileRoot);
    return object;
}

SceneObject* Session::Extend(const std::string& path, const Json* with, std::string name, SceneObject* parent,
                             FileContext& context) {
    // Templates are tried first, so a template hides a model of the same path.
    if (std::shared_ptr<const TemplateSource> source = ReadSource(path)) {
        // If A extends B and B extends A, the list holds A and B when A comes up again. The error
        // stops the recursion there, and Build makes a plain object in place of the repeated base.
        if (std::find(files_.begin(), files_.end(), source->file) != files_.end()) {
            ReadContext::Step step(context, "extends");
            context.Error(fmt::format("{} extends itself", source->file));
            return nullptr;
        }
        return BuildFile(*source, with, std::move(name), parent, &context);
    }
    ReadContext::Step step(context, "extends");
    Shared& shared = Globals();
    if (shared.importer && Resources::Locate(path, shared.modelExtensions)) {
        if (with) context.Error("a model has no variables to set");
        return shared.importer(path, name, parent, context);
    }
    context.Error(fmt::format("no template or model '{}'", path));
    return nullptr;
}

// Serves new objects, extended bases and inherited children alike: only what the node names is
// changed, and the rest stays as the base left it.
void Session::Apply(SceneObject& object, const Json& node, const Scope& scope, FileContext& context, bool fileRoot) {
    if (!node.IsObject()) {
        context.Error("expected an object");
        return;
    }
    for (const auto& [key, raw] : node.Members()) {
        // These keys are used up by Build, BuildFile and ApplyChildren. Variables below the file's
        // root are let through on purpose, so that ApplyProperty reports them.
        if (key == "extends" || key == "with" || key == "repeat" || (key == "vars" && fileRoot)) continue;
        ReadContext::Step step(context, key);
        if (key == "children") {
            // Children are passed on unexpanded because their scope may differ: "$i" gets its
            // value only inside a repeated child and would be an unknown variable here.
            ApplyChildren(object, raw, scope, context);
        } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            ApplyComponent(object, key, Substitute(raw, scope, context), context);
        } else {
            ApplyProperty(object, key, Substitute(raw, scope, context), context);
        }
    }
}

// A setter runs only when its value could be read, so a bad value leaves the inherited one in
// place and adds an error.
void Session::ApplyProperty(SceneObject& object, const std::string& key, const Json& value, FileContext& context) {
    if (key == "active") {
        bool active = true;
        if (CodecOf<bool>::Read(value, active, context)) object.SetActive(active);
    } else if (key == "tag") {
        std::string tag;
        if (CodecOf<std::string>::Read(value, tag, context)) object.SetTag(tag);
    } else if (key == "layer") {
        int layer = 0;
        if (!CodecOf<int>::Read(value, layer, context)) return;
        if (layer < 0 || layer >= SceneObject::kLayerCount) {
            context.Error(fmt::format("layer {} is not in 0..{}", layer, SceneObject::kLayerCount - 1));
            return;
        }
        object.SetLayer(layer);
    } else if (key == "position") {
        Vec3 position{0};
        if (CodecOf<Vec3>::Read(value, position, context)) object.SetLocalPosition(position);
    } else if (key == "rotation") {
        Quat rotation{1, 0, 0, 0};
        if (CodecOf<Quat>::Read(value, rotation, context)) object.SetLocalRotation(rotation);
    } else if (key == "scale") {
        Vec3 scale{1};
        // A single number scales all three axes alike: 2 stands for (2, 2, 2).
        if (value.IsNumber()) {
            object.SetLocalScale(Vec3(static_cast<float>(value.AsFloat())));
        } else if (CodecOf<Vec3>::Read(value, scale, context)) {
            object.SetLocalScale(scale);
        }
    } else if (key == "vars") {
        context.Error("variables belong at the top of a file");
    } else {
        context.Error(fmt::format("unknown field '{}' of an object", key));
    }
}

void Session::ApplyComponent(SceneObject& object, const std::string& key, const Json& value, FileContext& context) {
    std::string_view typeName = key;
    int nth = 1;
    if (size_t hash = key.find('#'); hash != std::string::npos) {
        typeName = std::string_view(key).substr(0, hash);
        std::string_view number = std::string_view(key).substr(hash + 1);
        // A bad character turns the number negative and later digits cannot bring it back: for
        // "x9" it is -1, then -10 + 9 = -1. The limit of 1000 stops the number from growing until
        // it overflows.
        nth = 0;
        for (char c : number)
            nth = std::isdigit(static_cast<unsigned char>(c)) && nth < 1000 ? nth * 10 + (c - '0') : -1;
        if (number.empty() || nth < 1) {
            context.Error(fmt::format("'{}': a component's number is 2 or more, as in \"{}#2\"", key, typeName));
            return;
        }
    }
    const TypeInfo* type = Types::Find(typeName);
    if (!type) {
        context.Error(fmt::format("unknown type '{}'", typeName));
        return;
    }
    if (!type->IsA<Component>()) {
        context.Error(fmt::format("'{}' is not a component", typeName));
        return;
    }
    // Null when the object has too few components of this type; the code below then either reports
    // a failed removal or adds a new one.
    Component* component = NthComponent(object, *type, nth);
    if (value.IsNull()) {
        if (component) {
            DestroyImmediate(*component);
        } else {
            context.Error(fmt::format("no inherited {} to remove", key));
        }
        return;
    }
    if (!value.IsObject()) {
        context.Error(fmt::format("expected an object of {}'s fields", typeName));
        return;
    }
    if (!component) {
        // Numbers may not leave gaps. With one component present, "#3" fails because 1 + 1 < 3,
        // while "#2" is added as the next one.
        if (CountComponents(object, *type) + 1 < nth) {
            context.Error(fmt::format("{} comes before {}",
                                      nth == 2 ? std::string(typeName) : fmt::format("{}#{}", typeName, nth - 1), key));
            return;
        }
        std::unique_ptr<Component> made = type->NewAs<Component>();
        if (!made) {
            context.Error(fmt::format("{} cannot be made from a template", typeName));
            return;
        }
        component = &object.AddComponent(std::move(made));
    }
    // Works on a copy because "enabled" is handled here and erased, so ReadFields does not meet it
    // among the type's fields; the given value is const.
    Json fields = value;
    if (const Json* enabled = value.Find("enabled")) {
        ReadContext::Step step(context, "enabled");
        bool on = true;
        if (CodecOf<bool>::Read(*enabled, on, context)) component->SetEnabled(on);
        fields.Erase("enabled");
    }
    // ResolveRef and ResolveMethod store these two as the owner of a request made while the fields
    // are read. They are cleared afterwards so that no later request is tied to this component.
    context.object = &object;
    context.component = component;
    // A dynamic_cast to void pointer gives the address of the whole object, which can differ from
    // the Component pointer when the type has several bases.
    Describe::ReadFields(*type, dynamic_cast<void*>(component), fields, context);
    context.object = nullptr;
    context.component = nullptr;
}

void Session::ApplyChildren(SceneObject& object, const Json& children, const Scope& scope, FileContext& context) {
    if (!children.IsObject()) {
        context.Error("expected an object of children by name");
        return;
    }
    for (const auto& [key, child] : children.Members()) {
        ReadContext::Step step(context, key);
        // A null child removes an inherited one. It is destroyed at once and not at the end of the
        // frame, so the finished tree never contains it.
        if (child.IsNull()) {
            if (SceneObject* found = FindForEdit(object, key)) {
                DestroyImmediate(*found);
            } else {
                context.Error("no inherited child of this name to remove");
            }
            continue;
        }
        if (!child.IsObject()) {
            context.Error("expected an object");
            continue;
        }
        // A repeated child is always built anew and never edits an inherited one. A key "Post"
        // with a count of 3 makes Post0, Post1 and Post2, in which "$i" is 0, 1 and 2.
        if (const Json* repeat = child.Find("repeat")) {
            ReadContext::Step repeatStep(context, "repeat");
            Json count = Substitute(*repeat, scope, context);
            if (!count.IsInt() || count.AsInt() < 0 || count.AsInt() > kMaxRepeat) {
                context.Error(fmt::format("expected a count of 0..{}", kMaxRepeat));
                continue;
            }
            for (int64_t i = 0; i < count.AsInt(); ++i) {
                Scope inner = scope;
                // In nested repeats the inner index hides the outer one.
                inner["i"] = Json(i);
                Build(child, key + std::to_string(i), &object, inner, context, false);
            }
            continue;
        }
        if (SceneObject* existing = FindForEdit(object, key)) {
            if (!child.Contains("extends")) {
                Apply(*existing, child, scope, context, false);
                continue;
            }
            // A new base replaces the inherited child in its place.
            SceneObject* parent = existing->Parent();
            // Parent, index and name are read before the child is destroyed. The name comes from
            // the child because the key may be a path such as "Body/Arm" and not a plain name.
            int index = existing->SiblingIndex();
            std::string name = existing->Name();
            DestroyImmediate(*existing);
            Build(child, name, parent, scope, context, false)->SetSiblingIndex(index);
            continue;
        }
        // A search pattern can only edit or remove what exists, since it does not say where a new
        // child would go.
        if (key.starts_with("**/")) {
            context.Error("no inherited descendant fits this path");
            continue;
        }
        SceneObject* parent = &object;
        std::string name = key;
        // A path that fits no child adds one at its end: "Body/Arm/Hand" makes Hand below the
        // existing "Body/Arm". The objects on the way are not created, so a missing one is an
        // error.
        if (size_t slash = key.rfind('/'); slash != std::string::npos) {
            parent = FindForEdit(object, std::string_view(key).substr(0, slash));
            if (!parent) {
                context.Error(fmt::format("no inherited child '{}' to add to", key.substr(0, slash)));
                continue;
            }
            name = key.substr(slash + 1);
        }
        Build(child, name, parent, scope, context, false);
    }
}

void Session::ResolveDeferred() {
    for (Deferred& deferred : deferred_) {
        // Removed by a later edit: nothing to fill.
        if (!deferred.object || (deferred.component.Key() && !deferred.component)) continue;
        // By now the context has left the field, so the recorded place is put back as a step and
        // errors point to where the request was written.
        ReadContext::Step step(*deferred.context, deferred.place);
        if (deferred.ref) {
            ResolveRefNow(deferred);
        } else {
            ResolveMethodNow(deferred);
        }
    }
    deferred_.clear();
}

void Session::ResolveRefNow(Deferred& deferred) {
    RefRequest& request = *deferred.ref;
    std::string_view path = request.path;
    std::string_view typeName;
    // "Body/Gun:Barrel" splits into the path "Body/Gun" and the type "Barrel". With ":Barrel" the
    // path is empty and stands for the object that owns the field.
    if (size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        typeName = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    const TypeInfo* wanted = nullptr;
    if (!typeName.empty() && !(wanted = Types::Find(typeName))) {
        deferred.context->Error(fmt::format("unknown type '{}'", typeName));
        return;
    }
    std::vector<SceneObject*> objects = FindByPath(*deferred.object, path.empty() ? "." : path);
    if (objects.empty()) {
        deferred.context->Error(fmt::format("no object '{}' here", path));
        return;
    }
    int assigned = 0;
    for (SceneObject* object : objects) {
        Object* target = nullptr;
        // Without a type the object itself is offered first, then its components in order, and the
        // first that the field accepts is taken. With a type only components of that type or
        // derived from it are offered.
        if (!wanted && request.accepts(object)) target = object;
        for (size_t i = 0; !target && i < object->Components().size(); ++i) {
            Component* component = object->Components()[i].get();
            if (!component->IsAlive()) continue;
            const TypeInfo* type = Types::OfObject(*component);
            if (wanted && (!type || !type->IsA(*wanted))) continue;
            if (request.accepts(component)) target = component;
        }
        // An object with nothing that fits is passed over, so a single reference takes the first
        // object that has a target. It is an error only when none has one.
        if (!target) continue;
        request.assign(target);
        ++assigned;
        // A list takes one target from each object found, in the order of the search.
        if (!request.many) break;
    }
    if (assigned == 0) {
        deferred.context->Error(fmt::format("'{}' has no {} that fits this field", path,
                                            typeName.empty() ? std::string_view("component") : typeName));
    }
}

void Session::ResolveMethodNow(Deferred& deferred) {
    MethodRequest& request = *deferred.method;
    const std::string& name = request.binding.method;
    auto tryObject = [&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsAlive()) continue;
            const TypeInfo* type = Types::OfObject(*component);
            const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
            if (!method) continue;
            // The first component that has the method settles the search, even if binding fails:
            // the reason is reported and no other component is tried.
            std::string why = request.bind(component.get(), *method, request.binding.arguments);
            if (!why.empty()) deferred.context->Error(why);
            return true;
        }
        return false;
    };
    if (request.binding.path.empty()) {
        // Without a path the search climbs from the owner to the top. The tree still hangs under
        // its holder, so the climb also reaches the objects above the parent it is meant for.
        for (SceneObject* object = deferred.object.Get(); object; object = object->Parent()) {
            if (tryObject(*object)) return;
        }
        deferred.context->Error(fmt::format("no component here or above has a method '{}'", name));
        return;
    }
    std::vector<SceneObject*> objects = FindByPath(*deferred.object, request.binding.path);
    if (objects.empty()) {
        deferred.context->Error(fmt::format("no object '{}' here", request.binding.path));
    } else if (!tryObject(*objects.front())) {
        deferred.context->Error(fmt::format("'{}' has no component with a method '{}'", request.binding.path, name));
    }
}

std::vector<std::string> Session::Errors() const {
    std::vector<std::string> errors;
    for (const auto& context : contexts_)
        errors.insert(errors.end(), context->Errors().begin(), context->Errors().end());
    return errors;
}

void Report(Session& session, std::string_view file, std::vector<std::string>* errors) {
    std::vector<std::string> found = session.Errors();
    // The text may contain braces taken from the file, so it is passed as an argument and not as
    // the format.
    for (const std::string& error : found) log::Error("{}", error);
    if (!found.empty()) fault::Report(file, fmt::format("{} errors in the template", found.size()));
    // Errors are added to what the caller's list already holds, so one list can serve several
    // calls.
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
}

/// The tree is built under an inactive holder, so that nothing wakes before it is whole; then it moves out.
SceneObject* Finish(World& world, SceneObject& holder, SceneObject* root, SceneObject* parent, Session& session,
                    std::string_view file, std::vector<std::string>* errors) {
    // References are resolved before the tree moves and wakes, so components do not start with
    // unfilled fields. The root must leave the holder before the holder is destroyed, or it would
    // go with it. Errors are reported last and do not stop the tree from being returned; the
    // result is null only if the root was.
    session.ResolveDeferred();
    if (root) root->SetParent(parent, false);
    world.DestroyImmediate(holder);
    Report(session, file, errors);
    return root;
}

// The holder sits below the future parent, so searches that climb from the new tree can find that
// parent's surroundings before the tree has moved there.
SceneObject& MakeHolder(World& world, SceneObject* parent) {
    SceneObject& holder = world.CreateObject("(building)", parent);
    holder.SetActive(false);
    return holder;
}

/// Maps the objects and components of a copied subtree to their copies.
class CopyMap : public CopyContext {
public:
    std::unordered_map<const Object*, Object*> copies;
    Object* Remap(Object* original) override {
        auto found = copies.find(original);
        // A reference that leads out of the copied subtree has no entry and keeps pointing to the
        // original object.
        return found == copies.end() ? original : found->second;
    }
};

// Makes the objects and empty components only; their fields are copied later from the pairs
// gathered here. Dead components and ending children are left out. The copy takes over its own
// active flag, but nothing wakes while the inactive holder is above it.
SceneObject& CloneTree(const SceneObject& original, SceneObject& parent, CopyMap& map,
                       std::vector<std::pair<const Component*, Component*>>& components) {
    SceneObject& copy = parent.AddChild(original.Name());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.ActiveSelf());
    map.copies[&original] = &copy;
    for (const auto& component : original.Components()) {
        if (!component->IsAlive()) continue;
        const TypeInfo* type = Types::OfObject(*component);
        std::unique_ptr<Component> made = type ? type->NewAs<Component>() : nullptr;
        // A component that cannot be made is logged and left out, and the rest of the copy goes
        // on. References to it within the subtree then still lead to the original.
        if (!made) {
            log::Error("{}: not copied, its type is not described", component->Path());
            continue;
        }
        Component& added = copy.AddComponent(std::move(made));
        added.SetEnabled(component->Enabled());
        map.copies[component.get()] = &added;
        components.emplace_back(component.get(), &added);
    }
    for (const auto& child : original.Children()) {
        if (child->IsAlive() && !child->IsEnding()) CloneTree(*child, copy, map, components);
    }
    return copy;
}

}  // namespace

// Replaces both the extensions and the importer set before. Extend calls the importer only for a
// path that has no template and for which a file with one of these extensions is found.
void Template::SetModelImporter(std::vector<std::string> extensions, ModelImporter importer) {
    Globals().modelExtensions = std::move(extensions);
    Globals().importer = std::move(importer);
}

SceneObject* Template::Instantiate(std::string_view path, SceneObject* parent, std::vector<std::string>* errors) {
    std::shared_ptr<const TemplateSource> source = ReadSource(path);
    if (!source) {
        std::string error = fmt::format("no template '{}'", path);
        log::Error("{}", error);
        if (errors) errors->push_back(error);
        return nullptr;
    }
    World& world = parent ? parent->GetWorld() : World::Current();
    Session session(world);
    SceneObject& holder = MakeHolder(world, parent);
    // The outermost file has no extender, so it gets no variables from outside and runs on its own
    // defaults.
    SceneObject* root = session.BuildFile(*source, nullptr, std::string(LastSegment(path)), &holder, nullptr);
    return Finish(world, holder, root, parent, session, source->file, errors);
}

bool Template::Check(std::string_view path, std::vector<std::string>* errors) {
    std::shared_ptr<const TemplateSource> source = ReadSource(path);
    if (!source) {
        std::string error = fmt::format("no template '{}'", path);
        log::Error("{}", error);
        if (errors) errors->push_back(error);
        return false;
    }
    // Outside a game the check brings a world of its own.
    std::optional<World> own;
    // The optional is declared before the session, which keeps a reference to the world, so a
    // world made here is destroyed after the session.
    if (!World::TryCurrent()) own.emplace();
    World& world = World::Current();
    Session session(world);
    SceneObject& holder = MakeHolder(world, nullptr);
    session.BuildFile(*source, nullptr, std::string(LastSegment(path)), &holder, nullptr);
    // The tree is built and resolved as in a real load, which also brings out bad references, but
    // it is destroyed under its inactive holder and never joins the scene.
    session.ResolveDeferred();
    world.DestroyImmediate(holder);
    // A list of its own is needed because the caller's may be null or already hold errors from
    // other files, and the result depends on this file alone.
    std::vector<std::string> found;
    Report(session, source->file, &found);
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return found.empty();
}

std::vector<SceneObject*> Template::InstantiateScene(std::string_view path, std::vector<std::string>* errors) {
    std::shared_ptr<const TemplateSource> source = ReadSource(path);
    if (!source) {
        std::string error = fmt::format("no scene '{}'", path);
        log::Error("{}", error);
        if (errors) errors->push_back(error);
        return {};
    }
    World& world = World::Current();
    Session session(world);
    SceneObject& holder = MakeHolder(world, nullptr);
    SceneObject* root = session.BuildFile(*source, nullptr, std::string(LastSegment(path)), &holder, nullptr);
    // Must come before the children move out: paths that climb to a shared ancestor need the root
    // above them.
    session.ResolveDeferred();
    std::vector<SceneObject*> tops;
    if (root) {
        // The pointers are gathered first because moving a child out changes the list this loop
        // walks over.
        for (const auto& child : root->Children()) tops.push_back(child.get());
        // Every object reaches the top before the first wakes.
        std::vector<bool> active;
        for (SceneObject* top : tops) {
            // The child's own flag is remembered, so one that the file made inactive stays so
            // after the second loop.
            active.push_back(top->ActiveSelf());
            top->SetActive(false);
            top->SetParent(nullptr, true);
        }
        for (size_t i = 0; i < tops.size(); ++i) tops[i]->SetActive(active[i]);
    }
    // The file's root goes with the holder; only its children become part of the scene.
    world.DestroyImmediate(holder);
    Report(session, source->file, errors);
    return tops;
}

SceneObject* Template::InstantiateJson(const Json& json, std::string_view file, SceneObject* parent,
                                       std::vector<std::string>* errors) {
    // The source is made for this call and not put in the cache, so the same file name may come
    // with different content each time.
    TemplateSource source{std::string(file), json, {}};
    World& world = parent ? parent->GetWorld() : World::Current();
    Session session(world);
    SceneObject& holder = MakeHolder(world, parent);
    std::string name(LastSegment(file));
    // Drops the extension: "levels/boss.json" names the root "boss". A dot at the very front is
    // kept, so the name cannot become empty here.
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    SceneObject* root = session.BuildFile(source, nullptr, name, &holder, nullptr);
    return Finish(world, holder, root, parent, session, file, errors);
}

SceneObject* Template::Copy(const SceneObject& original, SceneObject* parent) {
    World& world = original.GetWorld();
    SceneObject& holder = MakeHolder(world, parent);
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    // The whole tree is made before a field is copied, so that a reference to an object later in
    // the tree already finds its copy in the map.
    SceneObject& root = CloneTree(original, holder, map, components);
    for (auto [from, to] : components) {
        // The type is never null here, because CloneTree lists only components whose type it could
        // find and make.
        const TypeInfo* type = Types::OfObject(*from);
        Describe::CopyFields(*type, dynamic_cast<const void*>(from), dynamic_cast<void*>(to), map);
    }
    root.SetParent(parent, false);
    world.DestroyImmediate(holder);
    return &root;
}

// The constants are dropped along with the sources because they were taken from one of them. The
// next use reads the files again; trees already built are not touched.
void Template::ClearCache() {
    Globals().sources.clear();
    Globals().constants.reset();
}

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
    return Template::Instantiate(path, parent);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return Template::Copy(original, parent);
}

}  // namespace mortwake
