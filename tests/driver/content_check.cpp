#include "driver/content_check.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "data/armoury_table_check.h"
#include "data/data_table_check.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "driver/plot_path_check.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/resources.h"
#include "stage/level_info_asset.h"
#include "stage/process_asset_check.h"

namespace mortwake {

namespace fs = std::filesystem;

bool ContentCheck::Run() {
    extensions_ = Resources::Extensions();
    // The loaders look files up in these same roots.
    for (const fs::path& root : Files::ResourceRoots()) {
        std::error_code error;
        if (!fs::is_directory(root, error)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename().string().starts_with('.')) {
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file()) files.push_back(it->path());
        }
        if (error) errors_.push_back(fmt::format("{}: cannot be listed: {}", root.string(), error.message()));
        // Sorted, so that two runs report in the same order.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) CheckFile(root, file);
    }
    CheckTables();
    return errors_.empty();
}

void ContentCheck::CheckTables() {
    // Roots without any table (a test's own resources) have nothing to check.
    bool anyTables = false;
    for (const fs::path& root : Files::ResourceRoots()) {
        std::error_code error;
        anyTables = anyTables || fs::is_directory(root / "DataConfig", error);
    }
    if (!anyTables) return;
    // The game forgives bad table values as it loads them; here each one is an error. The rows read their saved
    // parts, so they get a store of their own that nothing keeps.
    fs::path scratch = fs::temp_directory_path() / fmt::format("mortwake-tables-{}", getpid());
    {
        std::string error;
        auto store = Preferences::Open(scratch, &error);
        if (!store) {
            errors_.push_back(fmt::format("the tables are not checked: no scratch store: {}", error));
        } else {
            for (const std::string& fault : DataTableCheck::Run()) errors_.push_back("DataConfig/XML/" + fault);
            for (const std::string& fault : ArmouryTableCheck::Run()) errors_.push_back("DataConfig/XML/" + fault);
            usage_.AddStages();
            CheckPlotPaths();
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

void ContentCheck::CheckFile(const fs::path& root, const fs::path& file) {
    ++checked_;
    std::string extension = file.extension().string();
    if (std::find(extensions_.begin(), extensions_.end(), extension) != extensions_.end()) {
        // A loader may log an error and still return what it could read; that file is broken too.
        const int errorsBefore = log::ErrorCount();
        const bool loaded = Resources::CheckFile(file.lexically_relative(root).generic_string());
        if (!loaded) {
            errors_.push_back(fmt::format("{}: does not load (the log above says why)", file.string()));
        } else if (log::ErrorCount() != errorsBefore) {
            errors_.push_back(fmt::format("{}: loads with errors (the log above says which)", file.string()));
        }
        return;
    }
    // Shared shader code is read through the shaders that include it, and the tables through the table check.
    static const std::set<std::string> kReadThroughOthers = {".glsli", ".xml"};
    // Records that their own code reads as JSON: level records, the local publisher services' settings, the keys.
    static const std::set<std::string> kJsonRecords = {".json", ".level", ".publisher", ".keys"};
    if (kReadThroughOthers.contains(extension)) {
        --checked_;
        ++unclaimed_[extension];
        return;
    }
    if (!kJsonRecords.contains(extension)) {
        errors_.push_back(fmt::format("{}: no part of the game reads {} files", file.string(), extension));
        return;
    }
    // JSON that no loader claims must still parse.
    ++parsedOnly_;
    std::string error;
    auto text = Files::Read(file, &error);
    if (!text) {
        errors_.push_back(error);
    } else if (auto json = Json::Parse(*text, &error); !json) {
        errors_.push_back(fmt::format("{}: {}", file.string(), error));
    } else if (extension == ".level") {
        CheckLevel(file, *json);
    }
}

void ContentCheck::CheckLevel(const fs::path& file, const Json& json) {
    auto level = std::make_shared<LevelInfoAsset>();
    ReadContext context(file.string());
    CodecOf<LevelInfoAsset>::Read(json, *level, context);
    usage_.AddLevel(*level);
    for (const std::string& fault : ProcessAssetCheck::Run(*level)) {
        errors_.push_back(fmt::format("{}: {}", file.string(), fault));
    }
    // A level is named after its id, which the stage table's rows give.
    const std::string stem = file.stem().string();
    int id = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    if (error == std::errc() && end == stem.data() + stem.size()) levels_.push_back({file, id, std::move(level)});
}

namespace {

/// The folder of the building templates that the scene's level builder reads, or nothing.
std::optional<std::string> SceneryFolder(const Json& node) {
    if (!node.IsObject()) return std::nullopt;
    if (const Json* builder = node.Find("ScenePrefabs")) {
        if (const Json* folder = builder->Find("prefabsPath"); folder && folder->IsString()) return folder->AsString();
    }
    if (const Json* children = node.Find("children"); children && children->IsObject()) {
        for (const auto& [name, child] : children->Members()) {
            if (auto found = SceneryFolder(child)) return found;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SceneryFolderOf(const std::string& scene) {
    auto file = Resources::Locate("Scenes/" + scene, {".json"});
    auto text = file ? Files::Read(*file) : std::nullopt;
    auto json = text ? Json::Parse(*text) : std::nullopt;
    return json ? SceneryFolder(*json) : std::nullopt;
}

}  // namespace

void ContentCheck::CheckPlotPaths() {
    for (const Level& level : levels_) {
        const StageData* stage = nullptr;
        for (const auto& row : StageDataSystem::StageDatas()) {
            if (row->levelID == level.id) {
                stage = row.get();
                break;
            }
        }
        if (!stage) continue;  // a level no stage plays yet
        const std::optional<std::string> scenery = SceneryFolderOf(stage->scenesStr);
        if (!scenery) {
            errors_.push_back(fmt::format("{}: stage {} plays it in scene \"{}\", which has no level builder",
                                          level.file.string(), stage->id, stage->scenesStr));
            continue;
        }
        for (const std::string& fault : PlotPathCheck::Run(*level.record, *scenery)) {
            errors_.push_back(fmt::format("{}: {}", level.file.string(), fault));
        }
    }
}

}  // namespace mortwake
