#pragma once
// Loading the game's data by resource path.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/describe.h"
#include "engine/scene/routine.h"

namespace mortwake {

/// A loaded resource, shared by all that use it.
template <typename T>
using Asset = std::shared_ptr<T>;

/// The bytes of a file read ahead on another thread.
struct ReadAhead;

/// The file a loader is asked to read.
struct ResourceFile {
    std::string path;            ///< The resource path, without extension or part.
    std::string part;            ///< After '#', such as one clip of a model; empty for the whole file.
    std::filesystem::path file;  ///< The file found for it.
    /// The bytes of a background load, read on another thread; empty for other loads.
    std::shared_ptr<ReadAhead> readAhead;

    /// The whole file, or nothing (logged).
    std::optional<std::string> Read() const;
};

/// A load that finishes at a later frame. Wait for it in a routine with `co_await WaitFor(request)`.
class ResourceRequest : public Pending {
public:
    /// Frames a background load takes, always the same so that runs repeat.
    static constexpr int kFrames = 2;

    bool IsDone() const override { return done_; }
    /// 0..1; a scene's load holds at 0.9 until its activation is allowed.
    float Progress() const;
    /// Whether a scene may replace the present one once loaded; other resources ignore it.
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

    /// The resource once done; nothing before, or when it failed.
    template <typename T>
    Asset<T> Get() const {
        return type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(result_) : nullptr;
    }

private:
    friend class Resources;
    friend class ResourceLoads;

    std::type_index type_ = typeid(void);
    std::string path_;
    int64_t dueFrame_ = 0;
    int64_t startFrame_ = 0;
    bool allowActivation_ = true;
    bool holdsAtNinety_ = false;
    bool done_ = false;
    std::shared_ptr<void> result_;
    std::function<std::shared_ptr<void>()> finish_;
};

/// Finds resources by a path without extension in `Resources/` and then `Generated/` beside the program, and
/// loads them with the loader that the layer owning their type registered. No path leaves those roots.
class Resources {
public:
    template <typename T>
    using Loader = std::function<Asset<T>(const ResourceFile& file)>;

    /// Loads files with these extensions (".png") as T. A later registration for T replaces the earlier. Where
    /// several types share an extension (".json"), `folders` ("Animators") says which files are T's when all
    /// content is checked; a loader without folders claims the files that no folder names.
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader,
                               std::vector<std::string> folders = {}) {
        Register(
            typeid(T), std::move(extensions),
            [loader = std::move(loader)](const ResourceFile& file) -> std::shared_ptr<void> { return loader(file); },
            std::move(folders));
    }

    /// The resource now, shared with earlier loads of it that are still in use; nothing (logged) when there is
    /// no such file, no loader, or the loader fails.
    template <typename T>
    static Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }

    /// Lets templates define a T in place, as a JSON object, where a path would name a file.
    template <typename T>
    static void RegisterInline(std::function<Asset<T>(const Json& definition, ReadContext& context)> make) {
        RegisterInlineErased(typeid(T), [make = std::move(make)](const Json& json, ReadContext& context) {
            return std::static_pointer_cast<void>(make(json, context));
        });
    }

    /// Load and ListFolder for a type known at run time.
    static std::shared_ptr<void> Load(std::type_index type, std::string_view path);
    static std::vector<std::string> ListFolder(std::type_index type, std::string_view folder);
    /// A T from an inline definition, or nullptr (reported) when T has no inline form.
    static std::shared_ptr<void> MakeInline(std::type_index type, const Json& definition, ReadContext& context);

    /// The resource a fixed number of frames from now. Keep the request while waiting: the routine's awaitable
    /// only points at it.
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadInBackground(std::string_view path) {
        return LoadInBackground(typeid(T), path);
    }
    /// The file's bytes are read on another thread at once; the loader runs on the main thread on the due frame.
    static std::shared_ptr<ResourceRequest> LoadInBackground(std::type_index type, std::string_view path);
    /// A background request whose work is `finish`, run on the frame it is due; for loads such as scenes, which
    /// also wait for their activation to be allowed.
    static std::shared_ptr<ResourceRequest> Queue(std::type_index type, std::string path,
                                                  std::function<std::shared_ptr<void>()> finish,
                                                  bool waitsForActivation = false);

    /// The file for a resource path and one of the extensions, or nothing; unsafe paths are refused (logged).
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions);
    /// The resource paths of the files directly in `folder` that a loader of T reads, sorted.
    template <typename T>
    static std::vector<std::string> ListFolder(std::string_view folder) {
        return ListFolder(typeid(T), folder);
    }
    /// Loads one file (a path with its extension, relative to a root) with the loader that claims it (see
    /// RegisterLoader). Returns whether it loaded; for checking all content.
    static bool CheckFile(std::string_view relativeFile);
    /// Whether some loader claims the file.
    static bool Claims(std::string_view relativeFile);
    /// The extensions some loader reads.
    static std::vector<std::string> Extensions();
    /// Forgets loaded resources, so the next load reads the file again.
    static void ClearCache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
    static void Register(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader,
                         std::vector<std::string> folders);
    static void RegisterInlineErased(std::type_index type,
                                     std::function<std::shared_ptr<void>(const Json&, ReadContext&)> make);
};

namespace detail {
/// Reads a list of assets where "Folder/*" stands for every file of the folder; other entries go to `one`.
bool ReadAssetList(const Json& json, std::type_index type, ReadContext& context,
                   const std::function<void(std::shared_ptr<void>)>& add,
                   const std::function<bool(const Json&, ReadContext&)>& one);
}  // namespace detail

/// A list of shared pointers: assets, where "Folder/*" stands for the folder, or records.
template <typename T>
struct CodecOf<std::vector<std::shared_ptr<T>>> : CodecDefaults<std::vector<std::shared_ptr<T>>> {
    static bool Read(const Json& json, std::vector<std::shared_ptr<T>>& value, ReadContext& context) {
        value.clear();
        return detail::ReadAssetList(
            json, typeid(T), context,
            [&value](std::shared_ptr<void> asset) { value.push_back(std::static_pointer_cast<T>(std::move(asset))); },
            [&value](const Json& element, ReadContext& elementContext) {
                std::shared_ptr<T> read;
                bool ok = CodecOf<std::shared_ptr<T>>::Read(element, read, elementContext);
                value.push_back(std::move(read));
                return ok;
            });
    }
    static Json Write(const std::vector<std::shared_ptr<T>>& value, WriteContext& context) {
        Json json = Json::MakeArray();
        for (const auto& element : value) json.Append(CodecOf<std::shared_ptr<T>>::Write(element, context));
        return json;
    }
    static void Copy(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& to,
                     CopyContext& context) {
        to.assign(from.size(), nullptr);
        for (size_t i = 0; i < from.size(); ++i) CodecOf<std::shared_ptr<T>>::Copy(from[i], to[i], context);
    }
};

}  // namespace mortwake
