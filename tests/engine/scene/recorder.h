#pragma once
// A component that writes each hook it hears into a shared journal, for the scene layer's tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake::testing {

/// Records "label.Hook" lines; `onHook` lets a case act from inside any hook.
class Recorder : public Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    /// What the next Recorder takes as its label and order, since OnWake runs inside AddComponent.
    static inline std::string nextLabel = "r";
    static inline int nextOrder = 0;

    std::string label = nextLabel;
    int order = nextOrder;
    std::function<void(Recorder&, const std::string&)> onHook;

    int Order() const override { return order; }

private:
    void Note(const std::string& hook) {
        Journal().push_back(label + "." + hook);
        if (onHook) onHook(*this, hook);
    }
    void OnWake() override { Note("Wake"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override { Note("FixedStep"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("AfterFrame"); }
    void OnGui() override { Note("Gui"); }
    void OnDestroy() override { Note("Destroy"); }
};

/// A fresh world and an empty journal for each case.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Recorder::Journal().clear();
        fault::Reset();
    }
    ~SceneTest() override { Recorder::Journal().clear(); }

    Recorder& Add(SceneObject& object, std::string label, int order = 0) {
        Recorder::nextLabel = std::move(label);
        Recorder::nextOrder = order;
        return object.AddComponent<Recorder>();
    }
    /// The journal since the last call, keeping only lines whose hook is in `hooks` (all when empty).
    std::vector<std::string> Take(const std::vector<std::string>& hooks = {}) {
        std::vector<std::string> taken;
        for (const std::string& line : Recorder::Journal()) {
            std::string hook = line.substr(line.find('.') + 1);
            if (hooks.empty() || std::find(hooks.begin(), hooks.end(), hook) != hooks.end()) taken.push_back(line);
        }
        Recorder::Journal().clear();
        return taken;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(Time::FixedDelta());
    }

    World world;
};

using Lines = std::vector<std::string>;

}  // namespace mortwake::testing
