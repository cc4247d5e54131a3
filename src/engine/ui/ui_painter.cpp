/*
 * Turns canvas batch lists into draw items and keeps the meshes, materials and glyph textures
 * behind them from frame to frame. AddList does the main work: it finds the page by key, uploads
 * changed vertices, then emits draws in batch order. Paint runs this for each page canvas with its
 * own view, after ForgetUnused has dropped pages left undrawn. Draw items hold raw pointers into
 * the stored pages, so they must be consumed before their page is dropped.
 */
#include "engine/ui/ui_painter.h"

#include "engine/core/ref.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_system.h"

namespace mortwake {

UiPainter::UiPainter() = default;
UiPainter::~UiPainter() = default;

std::shared_ptr<Texture> UiPainter::TextureOf(const GlyphAtlas& atlas) {
    AtlasTexture& entry = atlases_[&atlas];
    // A new entry has no texture, so the first request builds one; later ones copy pixels only
    // after the atlas version moves.
    if (entry.texture && entry.version == atlas.Version()) return entry.texture;
    // Coverage in every channel; the atlas keeps its rows bottom-up, a picture top-down.
    Image image;
    image.size = {atlas.Width(), atlas.Height()};
    image.pixels.resize(static_cast<size_t>(image.size.x) * image.size.y * 4);
    const std::vector<uint8_t>& coverage = atlas.Pixels();
    for (int y = 0; y < image.size.y; ++y) {
        // Output row 0 reads the atlas's last row: with a height of 4, y 0 takes row 3 and y 3
        // takes row 0.
        const uint8_t* row = &coverage[static_cast<size_t>(image.size.y - 1 - y) * image.size.x];
        uint8_t* out = &image.pixels[static_cast<size_t>(y) * image.size.x * 4];
        for (int x = 0; x < image.size.x; ++x) {
            out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = out[4 * x + 3] = row[x];
        }
    }
    // At an unchanged size the existing texture object is refilled; a resized atlas gets a new
    // one.
    if (entry.texture && entry.texture->Size() == image.size) {
        entry.texture->SetImage(std::move(image));
    } else {
        entry.texture = Texture::FromImage(
            std::move(image), {.srgb = false, .mipmaps = false, .smooth = true, .wrap = TextureWrap::Clamp},
            "glyph atlas");
    }
    entry.version = atlas.Version();
    return entry.texture;
}

void UiPainter::Upload(const CanvasDrawList& list, Page& page) {
    // The mesh is checked too, because a new page's revision of 0 could equal the list's.
    if (page.mesh && page.revision == list.revision) return;
    if (!page.mesh) {
        page.mesh = std::make_shared<Mesh>();
        page.mesh->name = "page";
        page.mesh->SetDynamic(true);
    }
    Mesh& mesh = *page.mesh;
    const size_t count = list.vertices.size();
    mesh.positions.resize(count);
    mesh.uvs.resize(count);
    mesh.colors.resize(count);
    mesh.uvs2.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const CanvasVertex& vertex = list.vertices[i];
        mesh.positions[i] = vertex.position;
        // The page's v grows upwards from a picture's bottom row; the renderer's from its top row.
        mesh.uvs[i] = {vertex.uv.x, 1 - vertex.uv.y};
        mesh.colors[i] = vertex.color.ToVec4();
        mesh.uvs2[i] = {vertex.mode, 0};
    }
    mesh.indices = list.indices;
    mesh.subMeshes.clear();
    // Every batch gets a submesh, even an empty or embedded one, so that batch i and submesh i
    // stay matched in AddList.
    for (const CanvasBatch& batch : list.batches) mesh.subMeshes.push_back({batch.firstIndex, batch.indexCount});
    mesh.MarkChanged();
    page.revision = list.revision;
}

CameraView UiPainter::OwnView(const Canvas& canvas) {
    CameraView view;
    view.screenSize = Vec2i(glm::round(canvas.Size() * canvas.Scale()));
    view.orthographic = true;
    // The orthographic size is half the height: a page 1080 units tall gets 540 above and 540
    // below the origin.
    view.orthographicSize = canvas.Size().y / 2;
    view.nearClip = 0.01f;
    view.farClip = 2 * kDepthReach;
    // A page root at z 0 lies 5000 units ahead of the view, halfway to the far plane at 10000.
    view.position = {0, 0, -kDepthReach};
    return view;
}

void UiPainter::AddDraws(Canvas& canvas, DrawList& draws, bool ownView, const Camera* camera) {
    // The vertices are in the page's own space: its own view sees that space directly, a camera sees the world.
    std::optional<Mat4> viewProjection;
    if (ownView) viewProjection = OwnView(canvas).ViewProjection();
    AddList(Ref<Canvas>(&canvas).Key(), canvas.DrawList(), ownView ? Mat4(1) : canvas.Owner().LocalToWorld(),
            viewProjection, canvas.sortOrder, draws, camera, canvas.Owner().WorldToLocal());
}

void UiPainter::AddList(const void* key, const CanvasDrawList& list, const Mat4& model,
                        std::optional<Mat4> viewProjection, int sortingOrder, DrawList& draws, const Camera* camera,
                        const Mat4& worldToList) {
    if (!shader_) shader_ = Shader::Find("UIPage");
    Page& page = pages_[key];
    // The mark lets the page survive the next ForgetUnused, which clears it again.
    page.used = true;
    Upload(list, page);
    page.materials.resize(list.batches.size());
    // Each draw gets its own sorting order, so depth sorting in the renderer cannot reorder a page.
    int order = sortingOrder * kDrawsPerPage;
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const CanvasBatch& batch = list.batches[i];
        if (auto* renderer = dynamic_cast<Renderer*>(batch.embedded.TryGet())) {
            // Without a camera there is nothing to collect the renderer's draws for, so the batch
            // is passed over and uses up no sorting order.
            if (!camera || !renderer->IsActiveAndEnabled()) continue;
            DrawList own;
            renderer->Collect(*camera, own);
            for (DrawItem item : own.Items()) {
                // With the list's own view the renderer's world pose becomes a pose in the list, as its vertices are.
                if (viewProjection) {
                    item.viewProjection = viewProjection;
                    // The world matrix is undone for the list: a renderer standing exactly at the
                    // canvas object's pose ends up at the list's origin.
                    item.model = worldToList * item.model;
                }
                item.queue = queue::kOverlay;
                item.sortingOrder = order++;
                if (list.usesStencil) {
                    item.stencil = StencilMode::Test;
                    item.stencilRef = static_cast<uint8_t>(batch.stencilRef);
                }
                draws.Add(item);
                ++draws_;
            }
            continue;
        }
        if (batch.indexCount == 0) continue;
        auto& material = page.materials[i];
        // Materials are kept by batch index and reused, so their textures and clip value are set
        // again each time; another batch may have held this slot before.
        if (!material) material = std::make_shared<Material>(shader_, "page batch");
        material->SetTexture("_MainTex", batch.texture ? batch.texture : Texture::White());
        material->SetTexture("_GlyphTex", batch.atlas ? TextureOf(*batch.atlas) : Texture::White());
        // Stencil draws keep to the picture's shape; colour draws leave nothing out.
        material->SetFloat("_AlphaClip", batch.writesColor ? 0.0f : kMaskAlphaClip);
        DrawItem item;
        item.mesh = page.mesh.get();
        item.subMesh = static_cast<uint32_t>(i);
        item.material = material.get();
        item.model = model;
        item.queue = queue::kOverlay;
        // A page with sort order 2 starts at 131072 and its next draw takes 131073. Pages stay
        // apart as long as one makes no more than 65536 draws.
        item.sortingOrder = order++;
        item.colorWrite = batch.writesColor;
        item.viewProjection = viewProjection;
        if (batch.scissor) {
            item.scissor =
                ViewportRect{batch.scissor->x, batch.scissor->y, batch.scissor->width, batch.scissor->height};
        }
        // A mask's draw changes the stencil only where it holds the depth the mask stands in, so a mask inside
        // another covers only where both do.
        if (batch.stencil == StencilWrite::Increment || batch.stencil == StencilWrite::Decrement) {
            item.stencil = batch.stencil == StencilWrite::Increment ? StencilMode::Increment : StencilMode::Decrement;
            item.stencilRef = static_cast<uint8_t>(batch.stencilRef);
        } else if (list.usesStencil) {
            // Once a list has masks, its other batches are tested as well, each against its own
            // mask depth.
            item.stencil = StencilMode::Test;
            item.stencilRef = static_cast<uint8_t>(batch.stencilRef);
        }
        draws.Add(item);
        ++draws_;
    }
}

void UiPainter::ForgetUnused() {
    // Erasing comes before the marks are cleared; the other way round every page would be dropped
    // and uploaded again.
    std::erase_if(pages_, [](auto& entry) { return !entry.second.used; });
    for (auto& [key, page] : pages_) page.used = false;
    draws_ = 0;
}

void UiPainter::Paint(World& world, Graphics& graphics, RenderTarget* target) {
    ForgetUnused();
    for (Canvas* canvas : world.Get<UiSystem>().PageCanvases()) {
        DrawList draws;
        // No camera is passed, so renderers embedded in a page are left out here.
        AddDraws(*canvas, draws, true);
        if (draws.Size() == 0) continue;
        ViewSettings settings;
        settings.clear = ClearMode::DepthOnly;  // depth and stencil: masks start afresh on each page
        settings.fog = false;
        // Each page is drawn before the next is collected, so later canvases in the list land on
        // top of earlier ones.
        graphics.DrawView(OwnView(*canvas), settings, draws, Lighting{}, target);
    }
}

}  // namespace mortwake
