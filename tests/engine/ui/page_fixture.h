#pragma once
// A world with one page at 1280 x 720, and a quick way to add placed objects to it.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"

namespace mortwake::testing {

class PageTest : public ::testing::Test {
protected:
    PageTest() {
        ui().SetScreenSize(Vec2i{1280, 720});
        page.AddComponent<Placement>();
        canvas = &page.AddComponent<Canvas>();
    }

    UiSystem& ui() { return world.Get<UiSystem>(); }

    /// A child of `parent` pinned at `anchor` of it, `size` units large, `offset` from there.
    SceneObject& Add(SceneObject& parent, std::string name, Vec2 size, Vec2 anchor = {0.5f, 0.5f},
                     Vec2 offset = {0, 0}) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.AddComponent<Placement>().Pin(anchor, size, offset);
        return object;
    }

    void Step() { world.Step(1.0f / 45); }

    World world;
    SceneObject& page = world.CreateObject("Page");
    Canvas* canvas = nullptr;
};

}  // namespace mortwake::testing
