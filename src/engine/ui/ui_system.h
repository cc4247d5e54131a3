#pragma once
// The interface's part in the frame: layout of every page, then drawing.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/render_system.h"
#include "engine/scene/system.h"

namespace mortwake {

class Camera;
class Canvas;
class Graphics;
class RenderTarget;
class SceneObject;
class UiPainter;

/// Lays out the pages in the Effects phase (placements top-down, each layout group before its children), keeps
/// the screen size the canvases scale to, and hands the pages to the cameras: a page with a camera to that camera,
/// the others to the camera that draws last, over everything.
class UiSystem : public System, public DrawSource {
public:
    std::vector<Phase> Phases() const override { return {Phase::Effects}; }
    void Run(Phase phase) override;

    /// The screen in pixels: the one set here, else the window's, else the application's, else 1280 x 720.
    Vec2i ScreenSize() const;
    /// Fixes the screen size, for tests and for drawing into a picture; nothing returns to the window's.
    void SetScreenSize(std::optional<Vec2i> pixels) { screen_ = pixels; }

    /// Lays out every page now.
    void Layout();
    /// Draws every page straight into the target (the window when it is nullptr), over what is there.
    void Paint(Graphics& graphics, RenderTarget* target = nullptr);
    /// Draw calls of the pages in the last Paint, or in the frame being drawn.
    int DrawCount() const;
    void CollectDraws(const Camera& camera, DrawList& list) override;

    UiSystem();
    ~UiSystem() override;

    /// The canvases that draw a list of their own, in drawing order: by sort order, then as found in the tree.
    std::vector<Canvas*> PageCanvases() const;
    /// Every canvas on an object active in the hierarchy, in the scene tree's order (roots in order, an object
    /// before its children, siblings in order), as a search of the whole world would find them.
    std::vector<Canvas*> ActiveCanvases() const;
    /// Canvases join when they wake and leave when they are destroyed, so that no frame searches the world.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    void LayOut(SceneObject& object);

    std::optional<Vec2i> screen_;
    UiPainter& Painter();

    std::unique_ptr<UiPainter> painter_;
    bool registered_ = false;
    mutable std::vector<Ref<Canvas>> canvases_;  ///< In the order they woke; the dead are dropped when read.
    int64_t drawnFrame_ = -1;
};

}  // namespace mortwake
