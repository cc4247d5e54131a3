/*
 * Collects the meshes of immediate panels into two draw lists, one over the pages and one under
 * them, and shows them on later frames. Add appends to the list being built, using the clip and
 * offset on top of their stacks. The Gui phase of Run must come after the hooks: it swaps the
 * built lists with the shown ones and resets the stacks, and CollectDraws reads the shown ones
 * alone. The Input phase records where touches began, for the panels' hit tests.
 */
#include "engine/ui/gui_system.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_painter.h"

namespace mortwake {

// Defined here, where UiPainter is a complete type, because the unique_ptr member needs that to
// destroy it.
GuiSystem::GuiSystem() = default;
// The render system ends with the world, which draws no frame while it ends: no need to unregister.
GuiSystem::~GuiSystem() = default;

void GuiSystem::Run(Phase phase) {
    if (!registered_) {
        GetWorld().Get<RenderSystem>().AddSource(*this);
        registered_ = true;
    }
    if (phase == Phase::Input) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) starts_[touch.id] = touch.position;
        }
        // A start is kept for as long as Input knows the touch, since Gui::Button still needs it
        // when the touch ends.
        std::erase_if(starts_, [](const auto& entry) { return !Input::FindTouch(entry.first); });
        return;
    }
    // The hooks of this Gui phase have run: their panels are what the next frames show.
    std::swap(shown_, building_);
    building_.Clear();
    ++shown_.revision;
    std::swap(underShown_, underBuilding_);
    underBuilding_.Clear();
    ++underShown_.revision;
    // Whatever a hook left open, such as a scroll view without its end, stops here and does not
    // reach the next frame.
    underPages_ = false;
    clips_.clear();
    offsets_.clear();
}

std::optional<Vec2> GuiSystem::TouchStart(int id) const {
    const auto found = starts_.find(id);
    if (found == starts_.end()) return std::nullopt;
    return found->second;
}

void GuiSystem::Add(const UiMesh& mesh, const std::shared_ptr<Texture>& texture, const GlyphAtlas* atlas) {
    if (mesh.Empty()) return;
    const std::optional<Rect> clip = Clip();
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    CanvasDrawList& building = Building();
    CanvasBatch* batch = building.batches.empty() ? nullptr : &building.batches.back();
    // A batch holds at most one texture and one atlas under one clip. A box, a label and a picture
    // can share a batch, but a second, different texture starts a new one.
    const bool fits = batch && batch->scissor == clip && (!texture || !batch->texture || batch->texture == texture) &&
                      (!atlas || !batch->atlas || batch->atlas == atlas);
    if (!fits) {
        CanvasBatch fresh;
        fresh.firstIndex = static_cast<uint32_t>(building.indices.size());
        fresh.scissor = clip;
        building.batches.push_back(fresh);
        // Taken again because push_back may have moved the batches.
        batch = &building.batches.back();
    }
    if (texture) batch->texture = texture;
    if (atlas) batch->atlas = atlas;
    const float mode = static_cast<float>(atlas     ? VertexMode::Glyph
                                          : texture ? VertexMode::Picture
                                                    : VertexMode::Solid);
    const auto first = static_cast<uint32_t>(building.vertices.size());
    const Vec2 offset = Offset();
    for (const UiVertex& vertex : mesh.vertices) {
        building.vertices.push_back({Vec3(vertex.position + offset, 0), vertex.uv, vertex.color, mode});
    }
    // Mesh indices count from the mesh's own first vertex, so they are shifted to where its
    // vertices landed in the shared list.
    for (uint32_t index : mesh.indices) building.indices.push_back(first + index);
    batch->indexCount = static_cast<uint32_t>(building.indices.size()) - batch->firstIndex;
}

void GuiSystem::PushClip(const Rect& pixels) {
    Rect clip = pixels;
    clip.x += Offset().x;
    clip.y += Offset().y;
    if (const auto outer = Clip()) {
        const Vec2 low = glm::max(clip.Min(), outer->Min()), high = glm::min(clip.Max(), outer->Max());
        // Clips that do not meet become empty, not negative: 150..200 inside 0..100 gives low 150,
        // high 100, and so a width of 0, for which Add draws nothing.
        clip = Rect::FromMinMax(low, glm::max(low, high));
    }
    clips_.push_back(clip);
}

void GuiSystem::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void GuiSystem::PushOffset(Vec2 pixels) {
    // Entries hold the running sum, so the top one alone is the full offset of nested views.
    offsets_.push_back(Offset() + pixels);
}

void GuiSystem::PopOffset() {
    if (!offsets_.empty()) offsets_.pop_back();
}

void GuiSystem::CollectDraws(const Camera& camera, DrawList& list) {
    const RenderSystem& render = GetWorld().Get<RenderSystem>();
    // Just the last camera draws the panels, so they appear once and not once per camera.
    if (render.Cameras().empty() || render.Cameras().back() != &camera) return;
    if (shown_.batches.empty() && underShown_.batches.empty()) return;
    if (!painter_) painter_ = std::make_unique<UiPainter>();
    painter_->ForgetUnused();
    // Pixels from the bottom left, seen straight on.
    const Vec2 screen = Vec2(render.ScreenSize());
    CameraView view;
    view.screenSize = render.ScreenSize();
    view.orthographic = true;
    // Half the height, with the camera at the screen's centre, makes one unit one pixel and puts
    // (0, 0) at the bottom left. The panels at z 0 are 1 away from the camera, between the clip
    // planes.
    view.orthographicSize = screen.y / 2;
    view.position = {screen.x / 2, screen.y / 2, -1};
    view.nearClip = 0.01f;
    view.farClip = 10;
    constexpr int kOverPages = 1 << 14;  // a page sort order above any page's
    constexpr int kUnderPages = -kOverPages;
    if (!underShown_.batches.empty())
        painter_->AddList(&underShown_, underShown_, Mat4(1), view.ViewProjection(), kUnderPages, list);
    if (!shown_.batches.empty()) painter_->AddList(this, shown_, Mat4(1), view.ViewProjection(), kOverPages, list);
}

}  // namespace mortwake
