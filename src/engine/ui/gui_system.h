#pragma once
// What the immediate panels drew, kept from one frame's Gui phase to the next frame's drawing.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace mortwake {

class Texture;
class UiPainter;

/// Collects the triangles of the immediate panels (see Gui) while the OnGui hooks run and, after them, hands them
/// to the camera that draws last, over every page. Also keeps the few things the panels remember between frames:
/// where each touch began, and which text field has the keys.
class GuiSystem : public System, public DrawSource {
public:
    GuiSystem();
    ~GuiSystem() override;

    std::vector<Phase> Phases() const override { return {Phase::Input, Phase::Gui}; }
    void Run(Phase phase) override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

    /// Appends a mesh in screen pixels, y up, sampling `texture` (or glyphs of `atlas`, or nothing).
    void Add(const UiMesh& mesh, const std::shared_ptr<Texture>& texture, const GlyphAtlas* atlas);
    /// Whether what is added from now until this frame's hooks end is drawn under the pages instead of over them.
    void SetUnderPages(bool under) { underPages_ = under; }
    /// Clipping for what is added until it is popped, in screen pixels, y up; nested clips intersect.
    void PushClip(const Rect& pixels);
    void PopClip();
    /// An offset, in pixels y up, added to everything added until it is popped.
    void PushOffset(Vec2 pixels);
    void PopOffset();
    Vec2 Offset() const { return offsets_.empty() ? Vec2(0) : offsets_.back(); }
    std::optional<Rect> Clip() const { return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()); }

    /// The list drawn on the coming frames over the pages; what the hooks add now goes to the next one.
    const CanvasDrawList& Shown() const { return shown_; }
    /// Where a touch that is down began, in pixels from the bottom left.
    std::optional<Vec2> TouchStart(int id) const;
    /// The text field that has the keys, by the place of its rectangle.
    std::optional<Vec2> focus;

private:
    CanvasDrawList& Building() { return underPages_ ? underBuilding_ : building_; }

    CanvasDrawList building_, shown_;
    CanvasDrawList underBuilding_, underShown_;
    bool underPages_ = false;
    std::vector<Rect> clips_;
    std::vector<Vec2> offsets_;
    std::map<int, Vec2> starts_;
    std::unique_ptr<UiPainter> painter_;
    bool registered_ = false;
};

}  // namespace mortwake
