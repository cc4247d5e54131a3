/*
 * Turns the subtree of a canvas into one ordered list of triangles, stencil draws and renderer
 * places, and converts points between screen, page and object space. DrawList() is the way in:
 * Signature() walks the tree and hashes what the page is made of, and Collect() walks it again to
 * refill list_ and order_ when the hash differs from the stored one. Both go through Walk::Object
 * with a visitor of their own, so whatever changes the output of Collect() has to reach the hash
 * too, or the page goes stale. The conversions rest on Scale(), taken from the outermost canvas
 * and UiSystem's screen size.
 */
#include "engine/ui/canvas.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"

namespace mortwake {

DESCRIBE(Canvas, Component, FIELDS(referenceSize, sortOrder, overrideSorting, camera));
namespace {

/// Half the side of the quad that stands for the whole page in stencil draws, in units: past any screen.
constexpr float kPageReach = 1e5f;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

const GlyphAtlas* AtlasOf(const Graphic& graphic) {
    // The cast below is unchecked, so a graphic may answer true here only if it is a Label. A
    // label without a font gives nullptr, which Batch() takes as no atlas needed.
    if (!graphic.SamplesGlyphs()) return nullptr;
    const auto font = static_cast<const Label&>(graphic).UsedFont();
    return font ? &font->Atlas() : nullptr;
}

}  // namespace

void Canvas::OnWake() {
    GetWorld().Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDestroy() {
    if (UiSystem* system = GetWorld().TryGet<UiSystem>()) system->RemoveCanvas(*this);
}

void Canvas::OnEnable() {
    GetWorld().Get<UiSystem>();
    GetWorld().Get<EventSystem>();
}

bool Canvas::IsRoot() const {
    if (overrideSorting) return true;
    const SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* at = Owner().Parent(); at; at = at->Parent()) {
        // Each canvas met on the way up replaces the one before, so the outermost wins. One that
        // overrides sorting does not end the walk, so it takes its scale from the page above it.
        if (const Canvas* above = at->GetComponent<Canvas>()) root = above;
    }
    return *root;
}

float Canvas::Scale() const {
    const Canvas& root = RootCanvas();
    const Vec2 screen = Vec2(GetWorld().Get<UiSystem>().ScreenSize());
    const Vec2 reference = root.referenceSize;
    // The negated tests turn away NaN as well as zero and negative sizes. The fallback of 1 keeps
    // the divisions by Scale() in Size() and ScreenToCanvas() finite while there is no screen
    // size.
    if (!(reference.x > 0 && reference.y > 0) || !(screen.x > 0 && screen.y > 0)) return 1;
    // A 1280 by 720 reference on a 1920 by 1200 screen gives ratios 1.5 and 1.67. The smaller,
    // 1.5, is used, and Size() becomes 1280 by 800.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 Canvas::Size() const {
    return Vec2(GetWorld().Get<UiSystem>().ScreenSize()) / Scale();
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
    const Vec2 screen = Vec2(GetWorld().Get<UiSystem>().ScreenSize());
    return (pixels - screen / 2.0f) / Scale();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    const Vec2 screen = Vec2(GetWorld().Get<UiSystem>().ScreenSize());
    return point * Scale() + screen / 2.0f;
}

Vec3 Canvas::WorldToCanvas(const CameraView& view, const Vec3& world) const {
    const Vec3 screen = view.WorldToScreenPoint(world);
    const Vec2 point = ScreenToCanvas(Vec2(screen));
    return {point.x, point.y, screen.z};
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 pixels, const SceneObject& object) const {
    const Canvas& root = RootCanvas();
    const Vec2 point = root.ScreenToCanvas(pixels);
    // The view looks along the canvas's z: follow that line into the object's space to its plane z = 0.
    const Mat4 toLocal = object.WorldToLocal() * root.Owner().LocalToWorld();
    const Vec4 origin = toLocal * Vec4(point.x, point.y, 0, 1);
    const Vec4 along = toLocal * Vec4(0, 0, 1, 0);
    if (std::abs(along.z) < 1e-6f) return std::nullopt;
    // Solves origin.z + along.z * t = 0: with origin.z = 6 and along.z = 2, t is -3. This division
    // is why a line almost parallel to the plane is turned away above.
    const float t = -origin.z / along.z;
    return Vec2(origin.x + along.x * t, origin.y + along.y * t);
}

/// Walks the page in drawing order, calling the visitor for graphics and for the two ends of each mask.
struct Canvas::Walk {
    template <typename Visitor>
    static void Object(const Canvas& canvas, SceneObject& object, float alpha, Visitor& visitor) {
        if (!object.ActiveInHierarchy() || object.IsEnding()) return;
        if (&object != &canvas.Owner()) {
            // A nested canvas that overrides sorting has its own list, so going into it here would
            // draw it twice. The test against the owner lets such a canvas still walk its own
            // subtree.
            if (const Canvas* inner = object.GetComponent<Canvas>(); inner && inner->overrideSorting) return;
        }
        for (FadeGroup* group : object.GetComponents<FadeGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // Clamps to the range 0 to 1, with NaN becoming 0. Under an incoming alpha of 0.5, a
            // group at 0.5 gives 0.25, or 0.5 when it ignores its parents.
            const float own = group->alpha > 0 ? std::min(group->alpha, 1.0f) : 0.0f;
            alpha = group->ignoreParentGroups ? own : alpha * own;
        }
        if (&object != &canvas.Owner()) {
            for (Renderer* renderer : object.GetComponents<Renderer>()) {
                if (renderer->IsActiveAndEnabled()) visitor.Embed(*renderer);
            }
        }
        Graphic* graphic = object.GetComponent<Graphic>();
        if (graphic && !graphic->IsActiveAndEnabled()) graphic = nullptr;
        Mask* mask = object.GetComponent<Mask>();
        // The mask's shape is the graphic beside it, so without an active one the mask is dropped
        // and the children draw unclipped.
        if (mask && (!mask->IsActiveAndEnabled() || !graphic)) mask = nullptr;
        // The mask's own picture is drawn outside the push and pop, so at the outer depth: beneath
        // the subtree for a plain mask, over it for an inverted one.
        if (graphic && (!mask || (mask->showGraphic && !mask->inverted))) visitor.Draw(*graphic, alpha);
        if (mask) visitor.PushMask(*graphic, *mask);
        for (const auto& child : object.Children()) Object(canvas, *child, alpha, visitor);
        if (mask) visitor.PopMask(*graphic, *mask);
        if (mask && mask->showGraphic && mask->inverted) visitor.Draw(*graphic, alpha);
    }
};

uint64_t Canvas::Signature() {
    struct Hasher {
        uint64_t hash = 1469598103934665603ull;
        void Draw(Graphic& graphic, float alpha) {
            // The result is dropped; asking for the mesh lets a pending rebuild happen before its
            // revision is read, so the hash describes the mesh that Collect() will copy.
            graphic.Mesh();
            hash = Mix(hash, reinterpret_cast<uintptr_t>(&graphic));
            hash = Mix(hash, graphic.MeshRevision());
            hash = Mix(hash, graphic.Owner().TransformVersion());
            hash = Mix(hash, std::bit_cast<uint32_t>(alpha));
            hash = Mix(hash, reinterpret_cast<uintptr_t>(graphic.MainTexture().get()));
        }
        void PushMask(Graphic& graphic, const Mask& mask) {
            Draw(graphic, 1);
            hash = Mix(hash, mask.inverted ? 3 : 2);
        }
        void PopMask(Graphic&, const Mask&) { hash = Mix(hash, 5); }
        void Embed(Renderer& renderer) { hash = Mix(hash, reinterpret_cast<uintptr_t>(&renderer)); }
    } hasher;
    hasher.hash = Mix(hasher.hash, Owner().TransformVersion());
    hasher.hash = Mix(hasher.hash, std::bit_cast<uint32_t>(Scale()));
    Walk::Object(*this, Owner(), 1, hasher);
    return hasher.hash;
}

const CanvasDrawList& Canvas::DrawList() {
    // Rasterising text can grow the glyph atlas, which moves every glyph's texture coordinates: then once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t signature = Signature();
        // The count forces the first build even if the hash equals the initial 0. After a build,
        // the second round hashes again and stops here if building changed nothing.
        if (signature == signature_ && collects_ > 0) break;
        signature_ = signature;
        Collect();
    }
    return list_;
}

void Canvas::Collect() {
    struct Builder {
        const Canvas& canvas;
        CanvasDrawList& list;
        std::vector<Ref<Graphic>>& order;
        Mat4 worldToCanvas;
        int depth = 0;

        // Only the last batch may grow, since adding to an earlier one would break the drawing
        // order. A missing picture or atlas fits any and is filled in by the first graphic that
        // needs one: a plain panel, picture A and a label can share a batch, and picture B then
        // starts another. The returned reference holds until the next batch is pushed.
        CanvasBatch& Batch(const std::shared_ptr<Texture>& texture, const GlyphAtlas* atlas) {
            if (!list.batches.empty()) {
                CanvasBatch& last = list.batches.back();
                const bool sameStencil = last.stencil == StencilWrite::None && last.stencilRef == depth &&
                                         last.embedded.Key() == nullptr;  // nor a renderer's place
                const bool textureFits = !texture || !last.texture || last.texture == texture;
                const bool atlasFits = !atlas || !last.atlas || last.atlas == atlas;
                if (sameStencil && textureFits && atlasFits) {
                    if (texture) last.texture = texture;
                    if (atlas) last.atlas = atlas;
                    return last;
                }
            }
            CanvasBatch batch;
            batch.texture = texture;
            batch.atlas = atlas;
            batch.firstIndex = static_cast<uint32_t>(list.indices.size());
            batch.stencilRef = depth;
            list.batches.push_back(batch);
            return list.batches.back();
        }

        void Append(Graphic& graphic, float alpha, CanvasBatch& batch) {
            const UiMesh& mesh = graphic.Mesh();
            const Mat4 toCanvas = worldToCanvas * graphic.Owner().LocalToWorld();
            const float mode = static_cast<float>(graphic.SamplesGlyphs() ? VertexMode::Glyph
                                                  : graphic.MainTexture() ? VertexMode::Picture
                                                                          : VertexMode::Solid);
            const auto first = static_cast<uint32_t>(list.vertices.size());
            for (const UiVertex& vertex : mesh.vertices) {
                const Vec4 at = toCanvas * Vec4(vertex.position, 0, 1);
                Color tint = vertex.color;
                tint.a *= alpha;
                list.vertices.push_back({Vec3(at), vertex.uv, tint, mode});
            }
            for (uint32_t index : mesh.indices) list.indices.push_back(first + index);
            // Counts up to the end of the index list, so the batch passed in has to be the last
            // one. With firstIndex 12 and 18 indices after the append, it covers 6.
            batch.indexCount = static_cast<uint32_t>(list.indices.size()) - batch.firstIndex;
        }

        void Draw(Graphic& graphic, float alpha) {
            // Leaving before order_ is filled means a fully faded graphic takes no pointers
            // either.
            if (alpha <= 0) return;
            // An empty graphic (no text yet, a fill at zero) still takes pointers.
            order.push_back(Ref<Graphic>(&graphic));
            if (graphic.Mesh().Empty()) return;
            Append(graphic, alpha, Batch(graphic.MainTexture(), AtlasOf(graphic)));
        }

        void Embed(Renderer& renderer) {
            CanvasBatch batch;
            batch.firstIndex = static_cast<uint32_t>(list.indices.size());
            batch.stencilRef = depth;
            batch.embedded = Ref<Component>(&renderer);
            list.batches.push_back(batch);
        }

        /// A draw that only changes the stencil, over the graphic's shape or (full) the whole page.
        void StencilDraw(Graphic& graphic, StencilWrite write, int ref, bool full) {
            CanvasBatch batch;
            batch.firstIndex = static_cast<uint32_t>(list.indices.size());
            // Only pixels holding `ref` are changed, and then they no longer match, so overlapping
            // triangles of one shape still move a pixel by a single step.
            batch.stencilRef = ref;
            batch.stencil = write;
            batch.writesColor = false;
            batch.texture = graphic.MainTexture();
            batch.atlas = AtlasOf(graphic);
            list.batches.push_back(batch);
            if (full) {
                UiMesh page;
                page.AddQuad({-kPageReach, -kPageReach, 2 * kPageReach, 2 * kPageReach}, {0, 0, 1, 1}, Color::White());
                const auto first = static_cast<uint32_t>(list.vertices.size());
                // The page quad is in canvas space already: sampled pixels count as covered (Solid).
                for (const UiVertex& vertex : page.vertices) {
                    list.vertices.push_back(
                        {Vec3(vertex.position, 0), vertex.uv, vertex.color, static_cast<float>(VertexMode::Solid)});
                }
                for (uint32_t index : page.indices) list.indices.push_back(first + index);
                list.batches.back().indexCount = static_cast<uint32_t>(list.indices.size()) - batch.firstIndex;
            } else {
                // Alpha 1 keeps the clip independent of any fade. With an empty mesh nothing is
                // written: a plain mask then hides its whole subtree, and an inverted one clips
                // nothing.
                Append(graphic, 1, list.batches.back());
            }
            list.usesStencil = true;
        }

        // A mask raises the stencil inside its shape; an inverted one raises it everywhere but there, by raising the
        // whole page and lowering its shape again. Its subtree draws where the stencil equals the new depth.
        void PushMask(Graphic& graphic, const Mask& mask) {
            // From depth 0, an inverted mask takes the page from 0 to 1 and its shape back to 0,
            // so the subtree, drawn at 1, shows outside the shape.
            if (mask.inverted) {
                StencilDraw(graphic, StencilWrite::Increment, depth, true);
                StencilDraw(graphic, StencilWrite::Decrement, depth + 1, false);
            } else {
                StencilDraw(graphic, StencilWrite::Increment, depth, false);
            }
            ++depth;
        }
        // Undoes PushMask() while `depth` still has the raised value. One pass over the page is
        // enough for an inverted mask, because pixels inside its shape are already one lower and
        // fail the test.
        void PopMask(Graphic& graphic, const Mask& mask) {
            if (mask.inverted) {
                StencilDraw(graphic, StencilWrite::Decrement, depth, true);
            } else {
                StencilDraw(graphic, StencilWrite::Decrement, depth, false);
            }
            --depth;
        }
    };

    // Clear() leaves the revision alone, so it keeps counting across rebuilds.
    list_.Clear();
    order_.clear();
    Builder builder{*this, list_, order_, Owner().WorldToLocal()};
    Walk::Object(*this, Owner(), 1, builder);
    ++list_.revision;
    ++collects_;
}

}  // namespace mortwake
