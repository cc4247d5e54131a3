#pragma once
// The interface's part in the frame: layout of every page, then drawing.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace mortwake {

class Canvas;
class Renderer;
class RenderTarget;
class SceneObject;
class UiPainter;

/// Lays out the pages in the Effects phase (placements top-down, each layout group before its children) and keeps
/// the screen size the canvases scale to.
class UiSystem : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Effects}; }
    void Run(Phase phase) override;

    /// The screen in pixels: the one set here, else the window's, else 1280 x 720.
    Vec2i ScreenSize() const;
    /// Fixes the screen size, for tests and for drawing into a picture; nothing returns to the window's.
    void SetScreenSize(std::optional<Vec2i> pixels) { screen_ = pixels; }

    /// Lays out every page now.
    void Layout();
    /// Draws every page over what is in the target (the window when it is nullptr), after the world's cameras.
    void Paint(Renderer& renderer, RenderTarget* target = nullptr);
    /// Draw calls of the last Paint.
    int DrawCount() const;

    UiSystem();
    ~UiSystem() override;

    /// The canvases that draw a list of their own, in drawing order: by sort order, then as found in the tree.
    std::vector<Canvas*> PageCanvases() const;

private:
    void LayOut(SceneObject& object);

    std::optional<Vec2i> screen_;
    std::unique_ptr<UiPainter> painter_;
};

}  // namespace mortwake
