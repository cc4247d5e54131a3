#include "driver/content_check.h"

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace mortwake {

namespace fs = std::filesystem;

bool ContentCheck::Run(const std::vector<fs::path>& roots) {
    for (const fs::path& root : roots) {
        std::error_code error;
        if (!fs::is_directory(root, error)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file()) files.push_back(it->path());
        }
        if (error) errors_.push_back(fmt::format("{}: cannot be listed: {}", root.string(), error.message()));
        // Sorted, so that two runs report in the same order.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) CheckFile(file);
    }
    return errors_.empty();
}

void ContentCheck::CheckFile(const fs::path& file) {
    if (file.extension() != ".json") {
        // TODO: load models, pictures, sounds, fonts and tables through the scene layer's loaders once it has them.
        ++unchecked_;
        return;
    }
    ++checked_;
    std::string error;
    auto text = Files::Read(file, &error);
    if (!text) {
        errors_.push_back(error);
        return;
    }
    if (!Json::Parse(*text, &error)) errors_.push_back(fmt::format("{}: {}", file.string(), error));
}

}  // namespace mortwake
