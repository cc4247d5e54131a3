/*
 * Turns resource paths into loaded objects, using one process-wide table of loaders and a cache.
 * Load has two steps: Plan picks the loader, tries the cache and finds the file, then Finish runs
 * the loader and caches the result. LoadInBackground does Plan at once, reads the bytes on another
 * thread and leaves Finish to ResourceLoads::Run on a later frame. The shared table has no lock,
 * so loading and registering belong on one thread; the reading thread touches only its own copy of
 * the file path.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/scene/resource_loads.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace fs = std::filesystem;
namespace {

/// How one resource type is read.
struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const ResourceFile&)> load;
    std::vector<std::string> folders;  ///< Empty: every folder that no other loader of the extension names.

    bool Reads(std::string_view extension) const {
        return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    }
    bool Names(std::string_view path) const {
        for (const std::string& folder : folders) {
            // The slash must follow the folder, so "ui" names "ui/icon" but not "uiextra/icon".
            // The size test keeps the index inside the path.
            if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/') return true;
        }
        return false;
    }
};

/// The loaders and the resources in use, for the whole process.
struct Registry {
    std::vector<LoaderEntry> loaders;
    std::map<std::type_index, std::function<std::shared_ptr<void>(const Json&, ReadContext&)>> inlineMakers;
    // Weak, so the cache keeps nothing alive: once the last user lets go, the next load reads the
    // file again. The key holds the full path with any '#' part, so two parts of one file are
    // separate entries.
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> cache;
};

Registry& Shared() {
    // Built on first use, so loaders can be registered during static initialization in whatever
    // order that runs.
    static Registry registry;
    return registry;
}

/// The loader for a file: one that names its folder, else one for every folder.
const LoaderEntry* Claimant(std::string_view path, std::string_view extension) {
    const LoaderEntry* general = nullptr;
    for (const LoaderEntry& entry : Shared().loaders) {
        if (!entry.Reads(extension)) continue;
        if (entry.Names(path)) return &entry;
        // Only remembered, as a later entry may still name the folder. A loader that lists
        // folders, none of them matching, is no candidate at all.
        if (entry.folders.empty() && !general) general = &entry;
    }
    return general;
}

// Register keeps at most one entry for a type, so the first match is the only one.
const LoaderEntry* LoaderOf(std::type_index type) {
    for (const LoaderEntry& entry : Shared().loaders) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

/// Resource paths are relative, use '/', and name no part of the file system outside the roots.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Whole segments are compared: "a/../b" is refused, while "a..b" is an ordinary name.
        if (segment == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

float ResourceRequest::Progress() const {
    if (done_) return 1;
    // At least 1, so that the division holds even if both frames are equal.
    float span = static_cast<float>(std::max<int64_t>(1, dueFrame_ - startFrame_));
    float progress = std::clamp(static_cast<float>(Time::Frame() - startFrame_) / span, 0.0f, 1.0f);
    // What is left of a scene's load is its activation.
    return holdsAtNinety_ ? std::min(progress, 0.9f) : std::min(progress, 0.99f);
}

void Resources::Register(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader,
                         std::vector<std::string> folders) {
    auto& loaders = Shared().loaders;
    // A second registration for a type replaces the first, including its extensions and folders.
    std::erase_if(loaders, [&](const LoaderEntry& entry) { return entry.type == type; });
    for (std::string& folder : folders) {
        while (folder.ends_with('/')) folder.pop_back();
    }
    loaders.push_back(LoaderEntry{type, std::move(extensions), std::move(loader), std::move(folders)});
}

std::optional<fs::path> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        log::Warning("resource path \"{}\" refused: it must stay inside the resource folders", path);
        return std::nullopt;
    }
    // Root order outranks extension order: a file in the first root wins over one in the second,
    // even if it matches only the last extension.
    for (const fs::path& root : Files::ResourceRoots()) {
        for (const std::string& extension : extensions) {
            std::optional<fs::path> file = Files::SafeJoin(root, std::string(path) + extension);
            if (!file) {
                log::Warning("resource path \"{}\" refused: it leads out of {}", path, root.string());
                return std::nullopt;
            }
            std::error_code error;
            // With an error code, a path that cannot be examined counts as no file instead of
            // throwing.
            if (fs::is_regular_file(*file, error)) return file;
        }
    }
    return std::nullopt;
}

void Resources::RegisterInlineErased(std::type_index type,
                                     std::function<std::shared_ptr<void>(const Json&, ReadContext&)> make) {
    Shared().inlineMakers[type] = std::move(make);
}

std::shared_ptr<void> Resources::MakeInline(std::type_index type, const Json& definition, ReadContext& context) {
    auto found = Shared().inlineMakers.find(type);
    if (found == Shared().inlineMakers.end()) {
        context.Error("this resource cannot be defined in place: give its path");
        return nullptr;
    }
    return found->second(definition, context);
}

namespace detail {
bool ReadAssetList(const Json& json, std::type_index type, ReadContext& context,
                   const std::function<void(std::shared_ptr<void>)>& add,
                   const std::function<bool(const Json&, ReadContext&)>& one) {
    if (!json.IsArray()) {
        context.Error("expected an array");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < json.Size(); ++i) {
        ReadContext::Step step(context, i);
        const Json& element = json[i];
        if (element.IsString() && element.AsString().ends_with("/*")) {
            std::string_view folder(element.AsString());
            folder.remove_suffix(2);
            for (const std::string& path : Resources::ListFolder(type, folder)) {
                // A file of the folder that fails to load is left out, and the list still counts
                // as read.
                if (auto asset = Resources::Load(type, path)) add(std::move(asset));
            }
            continue;
        }
        // The call stands before ok, so the elements after a bad one are still read and report
        // their own errors.
        ok = one(element, context) && ok;
    }
    return ok;
}
}  // namespace detail

struct ReadAhead {
    // Shared, because a plain future gives its value once and a loader may call Read several
    // times.
    std::shared_future<std::optional<std::string>> bytes;
};

namespace {
/// What a load needs once the file is known; its bytes may have been read ahead on another thread.
struct Planned {
    const LoaderEntry* entry = nullptr;
    // A type_index has no default constructor, so void fills the place until Plan sets the key.
    std::pair<std::type_index, std::string> key{typeid(void), {}};
    std::shared_ptr<void> cached;
    ResourceFile file;
};

std::optional<Planned> Plan(std::type_index type, std::string_view fullPath) {
    size_t hash = fullPath.find('#');
    // "ui/atlas#icon" splits into the path "ui/atlas" and the part "icon". Without a '#' the whole
    // string is the path and the part is empty.
    std::string path(fullPath.substr(0, hash));
    std::string part(hash == std::string_view::npos ? std::string_view() : fullPath.substr(hash + 1));
    Planned plan;
    plan.entry = LoaderOf(type);
    if (!plan.entry) {
        log::Error("resource \"{}\": no loader for its type", fullPath);
        return std::nullopt;
    }
    plan.key = std::make_pair(type, std::string(fullPath));
    // Looking up a new key adds an empty entry, whose lock gives null. A hit is held by a strong
    // pointer, so it cannot expire between Plan and Finish.
    if ((plan.cached = Shared().cache[plan.key].lock())) return plan;
    std::optional<fs::path> file = Resources::Locate(path, plan.entry->extensions);
    if (!file) {
        log::Error("resource \"{}\" not found", fullPath);
        return std::nullopt;
    }
    plan.file = ResourceFile{path, part, *file};
    return plan;
}

std::shared_ptr<void> Finish(Planned& plan) {
    if (plan.cached) return plan.cached;
    std::shared_ptr<void> loaded;
    // The loader may be given anything: a fault in it fails this load alone.
    auto load = plan.entry->load;
    // Called through a copy, so a loader that registers others, and so moves the table's entries,
    // does not destroy the function that is running.
    fault::Guard(plan.file.file.string(), [&] { loaded = load(plan.file); });
    if (!loaded) {
        log::Error("resource \"{}\" failed to load from {}", plan.key.second, plan.file.file.string());
        return nullptr;
    }
    // Only a success is cached, so a failed load is tried afresh the next time.
    Shared().cache[plan.key] = loaded;
    return loaded;
}
}  // namespace

std::optional<std::string> ResourceFile::Read() const {
    // Waits if the other thread is still reading, so a slow file can hold up the frame its load is
    // due.
    if (readAhead) return readAhead->bytes.get();
    return Files::Read(file);
}

std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view fullPath) {
    std::optional<Planned> plan = Plan(type, fullPath);
    return plan ? Finish(*plan) : nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadInBackground(std::type_index type, std::string_view fullPath) {
    auto plan = std::make_shared<std::optional<Planned>>(Plan(type, fullPath));
    // A cached resource or a failed plan needs no reading, but is queued all the same, so the
    // caller gets a request in each case.
    if (*plan && !(*plan)->cached) {
        // The file's bytes are read on another thread; the loader still runs on this one, on the due frame.
        fs::path file = (*plan)->file.file;
        (*plan)->file.readAhead = std::make_shared<ReadAhead>(
            ReadAhead{std::async(std::launch::async, [file] { return Files::Read(file); }).share()});
    }
    return Queue(type, std::string(fullPath),
                 [plan]() -> std::shared_ptr<void> { return *plan ? Finish(**plan) : nullptr; });
}

std::shared_ptr<ResourceRequest> Resources::Queue(std::type_index type, std::string path,
                                                  std::function<std::shared_ptr<void>()> finish,
                                                  bool waitsForActivation) {
    auto request = std::make_shared<ResourceRequest>();
    request->holdsAtNinety_ = waitsForActivation;
    request->type_ = type;
    request->path_ = std::move(path);
    request->finish_ = std::move(finish);
    request->startFrame_ = Time::Frame();
    request->dueFrame_ = Time::Frame() + ResourceRequest::kFrames;
    World* world = World::TryCurrent();
    // Without a world no system would finish the request, so it is finished inside this call and
    // returned already done.
    if (!world) {
        log::Warning("resource \"{}\" loaded at once: there is no world to load it in the background", request->path_);
        request->result_ = request->finish_();
        request->done_ = true;
        return request;
    }
    world->Get<ResourceLoads>().Add(request);
    return request;
}

std::vector<std::string> Resources::ListFolder(std::type_index type, std::string_view folder) {
    const LoaderEntry* entry = LoaderOf(type);
    if (!entry) return {};
    if (!IsSafePath(folder)) {
        log::Warning("resource folder \"{}\" refused: it must stay inside the resource folders", folder);
        return {};
    }
    // A set, so the result is sorted and a name found in two roots, or with two extensions, is
    // listed once.
    std::set<std::string> found;
    for (const fs::path& root : Files::ResourceRoots()) {
        std::optional<fs::path> directory = Files::SafeJoin(root, folder);
        std::error_code error;
        if (!directory || !fs::is_directory(*directory, error)) continue;
        for (const auto& item : fs::directory_iterator(*directory, error)) {
            if (!item.is_regular_file(error)) continue;
            std::string extension = item.path().extension().string();
            if (std::find(entry->extensions.begin(), entry->extensions.end(), extension) == entry->extensions.end()) {
                continue;
            }
            // The extension is dropped because Load takes paths without one; Locate adds it again.
            found.insert(std::string(folder) + "/" + item.path().stem().string());
        }
    }
    return {found.begin(), found.end()};
}

bool Resources::CheckFile(std::string_view relativeFile) {
    fs::path file(relativeFile);
    // Read before replace_extension removes it. It keeps its dot, so "ui/icon.png" gives ".png"
    // and "ui/icon", and loaders must register extensions with the dot.
    std::string extension = file.extension().string();
    std::string path = file.replace_extension().generic_string();
    if (const LoaderEntry* entry = Claimant(path, extension)) return Load(entry->type, path) != nullptr;
    log::Error("{}: no loader reads {} files here", relativeFile, extension);
    return false;
}

bool Resources::Claims(std::string_view relativeFile) {
    fs::path file(relativeFile);
    std::string extension = file.extension().string();
    return Claimant(file.replace_extension().generic_string(), extension) != nullptr;
}

std::vector<std::string> Resources::Extensions() {
    std::set<std::string> all;
    for (const LoaderEntry& entry : Shared().loaders) all.insert(entry.extensions.begin(), entry.extensions.end());
    return {all.begin(), all.end()};
}

void Resources::ClearCache() {
    // Resources in use live on, but the next load of the same path makes a second object beside
    // them.
    Shared().cache.clear();
}

void ResourceLoads::Run(Phase) {
    // Requests added while finishing wait for a later frame.
    auto due = std::move(pending_);
    // A moved-from vector has no guaranteed contents, so it is emptied before requests are put
    // back.
    pending_.clear();
    for (auto& request : due) {
        // A request that waits for activation needs both its due frame and the permission; until
        // then it goes back in the queue.
        bool ready = Time::Frame() >= request->dueFrame_ && (!request->holdsAtNinety_ || request->allowActivation_);
        if (!ready) {
            pending_.push_back(std::move(request));
            continue;
        }
        fault::Guard(request->path_, [&] { request->result_ = request->finish_(); });
        // Set even after a fault, which leaves the result null, so that whoever waits on the
        // request is not left waiting.
        request->done_ = true;
    }
}

}  // namespace mortwake
