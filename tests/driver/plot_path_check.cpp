/*
 * Turns the object paths in a level's plots into a list of faults. The constructor of Checker maps
 * object names to template paths; Run walks the plots, and CheckPath builds the object a path
 * starts with, looks the whole path up in world_ and tests what it finds against a Need. Objects
 * are built on demand and once per name, so paths with the same first segment share one. A Checker
 * serves a single run, because Run moves the fault list out.
 */
#include "driver/plot_path_check.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/level_info_asset.h"
#include "stage/switch_able_object.h"

namespace mortwake {

namespace {

/// The template folders of the level's object families, as the level builder joins them to a prefab's name.
constexpr std::string_view kProcessObjects = "Prefabs/ProcessObject/";
constexpr std::string_view kEffects = "Prefabs/Effects/";

/// What a plot needs at the end of one of its paths; nothing when any object will do.
struct Need {
    const char* what = nullptr;
    // Left empty, it skips the component test, so finding the object is enough.
    std::function<bool(const SceneObject&)> has;
};

template <typename T>
Need Of(const char* what) {
    return {what, [](const SceneObject& object) { return object.GetComponent<T>() != nullptr; }};
}

class Checker {
public:
    // Later entries replace earlier ones of the same name, so scenery wins over effects and
    // effects over process objects. The scenery folder gets its slash here, while the two
    // constants above already end in one.
    Checker(const LevelInfoAsset& level, const std::string& sceneryFolder) {
        for (const auto& entry : level.processPrefabs) templates_[entry->nameInScene] = Join(kProcessObjects, *entry);
        for (const auto& entry : level.effectPrefabs) templates_[entry->nameInScene] = Join(kEffects, *entry);
        for (const auto& entry : level.prefabInfo)
            templates_[entry->nameInScene] = sceneryFolder + "/" + entry->prefabName;
    }

    std::vector<std::string> Run(const ProcessAsset& process) {
        for (size_t i = 0; i < process.Plots.size(); ++i) CheckPlot(fmt::format("Plots[{}]", i), process.Plots[i]);
        for (size_t n = 0; n < process.Nodes.size(); ++n) {
            const auto& plots = process.Nodes[n].Plots;
            for (size_t i = 0; i < plots.size(); ++i) CheckPlot(fmt::format("Nodes[{}].Plots[{}]", n, i), plots[i]);
        }
        return std::move(faults_);
    }

private:
    static std::string Join(std::string_view folder, const PrefabInfo& entry) {
        return std::string(folder) + entry.prefabName;
    }

    void CheckPlot(const std::string& place, const ProcessPlotData& plot) {
        for (const std::string& path : plot.SwitchAbleObjects) {
            CheckPath(place + ".SwitchAbleObjects", path, Of<SwitchAbleObject>("a switchable object"));
        }
        for (const std::string& path : plot.TargetObjects) CheckPath(place + ".TargetObjects", path, {});
        CheckPath(place + ".TargetAnimator", plot.TargetAnimator, Of<Animator>("an animator"));
        CheckPath(place + ".TargetParticle", plot.TargetParticle, Of<ParticleSystem>("a particle system"));
        CheckPath(place + ".TargetAudioSource", plot.TargetAudioSource, Of<AudioSource>("a sound source"));
    }

    void CheckPath(const std::string& place, const std::string& path, const Need& need) {
        // An unfilled field counts as unused and brings no fault.
        if (path.empty()) return;
        // For "Door/Hinge" this is "Door"; a path without a slash is taken whole, as find then
        // gives npos.
        const std::string first = path.substr(0, path.find('/'));
        if (!Build(first)) {
            Fault(place, fmt::format("\"{}\" names no object of the level", path));
            return;
        }
        const SceneObject* found = world_.Find(path);
        if (!found) {
            // Build succeeded, so the name is surely a key of templates_ and at() cannot throw.
            Fault(place, fmt::format("\"{}\" finds nothing in the template {}", path, templates_.at(first)));
        } else if (need.has && !need.has(*found)) {
            Fault(place, fmt::format("\"{}\" is not {}", path, need.what));
        }
    }

    /// The object of the level named `name`, made once; false when the level has none or its template is missing.
    bool Build(const std::string& name) {
        // Failures are remembered too, so a missing template is tried once, though each path that
        // starts with it still gets its own fault.
        if (const auto made = built_.find(name); made != built_.end()) return made->second;
        bool ok = false;
        if (const auto entry = templates_.find(name); entry != templates_.end()) {
            if (SceneObject* object = Template::Instantiate(entry->second)) {
                // Paths begin with the name the level uses, which can differ from the prefab's, so
                // the object must be renamed before world_.Find looks for it.
                object->SetName(name);
                ok = true;
            }
        }
        built_[name] = ok;
        return ok;
    }

    void Fault(const std::string& place, const std::string& what) {
        faults_.push_back(fmt::format("process.{}: {}", place, what));
    }

    World world_;
    std::map<std::string, std::string> templates_;
    std::map<std::string, bool> built_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> PlotPathCheck::Run(const LevelInfoAsset& level, const std::string& sceneryFolder) {
    return Checker(level, sceneryFolder).Run(level.process);
}

}  // namespace mortwake
