/*
 * Decides what each camera sees and draws it. Cameras, renderers, lights, environments and draw
 * sources register themselves as plain pointers, which are not owned, so each must be removed
 * before it is destroyed. In a frame the culling phase comes first: it prepares the renderers and
 * marks those that some camera sees. The drawing phase then goes camera by camera, gathering
 * lights, collecting visible renderers into one reused draw list and passing it to the graphics
 * object, which is made on the first frame that has a window. Shadows come from a map drawn before
 * the view or from blob patches added to its list.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {
namespace {

/// Blob shadows go under things the size of people and props: not under the ground, nor under whole buildings.
constexpr float kBlobMinHeight = 0.2f;
constexpr float kBlobMaxWidth = 6;
constexpr float kBlobLift = 0.02f;  ///< Metres above the bottom of the bounds, so the ground does not hide it.
// A thing 1 metre wide gets a patch 1.9 metres wide.
constexpr float kBlobSpread = 1.9f;
constexpr float kBlobGroundReach = 0.3f;  ///< Metres above the ground that still counts as standing on it.
constexpr float kShadowRadius = 25;  ///< Metres of shadow map about the stretch in front of the camera.  ///< The patch
                                     ///< is this much wider than the bounds.

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    // Takes out every occurrence and keeps the order of the rest; an item that is not listed
    // changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderSystem::RenderSystem() {
    // The plane is 1 by 1, so the scale in BlobPlacement is the patch's size in metres.
    blobMesh_ = Mesh::Plane({1, 1});
    blobBatch_ = std::make_unique<Mesh>();
    blobBatch_->name = "BlobShadows";
    blobMaterial_ = std::make_shared<Material>(Shader::Find("BlobShadow"), "BlobShadow");
}

RenderSystem::~RenderSystem() {
    // The handler captures this object, so it must come off the window before the object goes. The
    // window is touched only if it is still the one the handler was added to.
    if (Window* window = Window::Current(); window && window == window_) window->surfaceLost.Remove(onSurfaceLost_);
    graphics_.reset();
}

// A real window wins, then a size set here, then the application's, then the default. An
// application size with either side at zero or below counts as not given.
Vec2i RenderSystem::ScreenSize() const {
    if (Window* window = Window::Current()) return window->Size();
    if (screenSize_) return *screenSize_;
    // Without a window the program (or the playtest) says how large a screen it stands for.
    const Vec2i application = Application::ScreenSize();
    return application.x > 0 && application.y > 0 ? application : kDefaultScreenSize;
}

void RenderSystem::AddCamera(Camera& camera) {
    // Taking the camera out first means that enabling it twice lists it once.
    Remove(cameras_, &camera);
    // Stable by depth: equal depths keep the order of enabling.
    auto at = std::upper_bound(cameras_.begin(), cameras_.end(), camera.depth,
                               [](float depth, const Camera* other) { return depth < other->depth; });
    // With depths 0, 1 and 2 listed, a new camera of depth 1 goes between 1 and 2, and so draws
    // after the older one.
    cameras_.insert(at, &camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    Remove(cameras_, &camera);
}

void RenderSystem::AddRenderer(Renderer& renderer) {
    // Nothing here looks for duplicates: a renderer added twice would be collected twice, so add
    // it once for each removal.
    renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
    Remove(renderers_, &renderer);
}

void RenderSystem::AddLight(Light& light) {
    lights_.push_back(&light);
}

void RenderSystem::RemoveLight(Light& light) {
    Remove(lights_, &light);
}

void RenderSystem::AddEnvironment(Environment& environment) {
    // Adding again moves the environment to the end, and GatherLighting uses the last one. When
    // that one is removed, the one before it takes over.
    Remove(environments_, &environment);
    environments_.push_back(&environment);
}

void RenderSystem::RemoveEnvironment(Environment& environment) {
    Remove(environments_, &environment);
}

void RenderSystem::AddSource(DrawSource& source) {
    Remove(sources_, &source);
    sources_.push_back(&source);
}

void RenderSystem::RemoveSource(DrawSource& source) {
    Remove(sources_, &source);
}

// Culling does not depend on Application::Drawing, so renderers are prepared, and particles move,
// even when nothing is drawn.
void RenderSystem::Run(Phase phase) {
    if (phase == Phase::Culling) {
        Cull();
    } else if (phase == Phase::Drawing && Application::Drawing()) {
        DrawFrame();
    }
}

void RenderSystem::Cull() {
    // A camera's depth may have changed since it was enabled.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    struct Seen {
        const Camera* camera;
        CameraView view;
        Frustum frustum;
    };
    std::vector<Seen> views;
    // Each camera's view and frustum are worked out once here, not again for every renderer.
    for (const Camera* camera : cameras_) {
        CameraView view = camera->View();
        views.push_back({camera, view, view.GetFrustum()});
    }
    // Notices may enable or disable renderers, so walk a copy.
    std::vector<Renderer*> renderers = renderers_;
    // Prepare may change a renderer's bounds, as it does for particles, so all of them finish
    // before the first bounds are read. Renderers out of sight are prepared too.
    for (Renderer* renderer : renderers) renderer->Prepare();
    for (Renderer* renderer : renderers) {
        // An earlier notice may have removed this renderer. The search compares pointers only, so
        // a removed one is skipped without being touched.
        if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) continue;
        Bounds bounds = renderer->WorldBounds();
        int layer = renderer->Owner().Layer();
        bool seen = false;
        for (const Seen& view : views) {
            if (view.camera->Sees(bounds, layer, view.view, view.frustum)) {
                seen = true;
                break;
            }
        }
        // With no cameras every renderer ends up not visible.
        renderer->SetVisible(seen);
    }
}

Lighting RenderSystem::GatherLighting(const Vec3& cameraPosition) const {
    Lighting lighting;
    // Without an environment the defaults of Lighting stand.
    if (!environments_.empty()) {
        const Environment& environment = *environments_.back();
        lighting.ambient = environment.ambient;
        lighting.fog = environment.fog;
        lighting.sky = environment.sky;
        lighting.lightmaps = environment.lightmaps;
    }
    const Light* key = nullptr;
    std::vector<const Light*> points;
    for (const Light* light : lights_) {
        if (light->type == LightType::Directional) {
            // Only the strongest directional light is used. On equal intensity the one added first
            // stays, since the comparison is strict.
            if (!key || light->intensity > key->intensity) key = light;
        } else {
            points.push_back(light);
        }
    }
    lighting.hasDirectional = key != nullptr;
    if (key) {
        lighting.directional = {key->Owner().Forward(), key->color, key->intensity};
    }
    // Nearest first, so the cut below drops the farthest. Only distance counts, not range or
    // intensity, and since it is measured from the camera the choice is made anew for each view.
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
        return glm::length(a->Owner().Position() - cameraPosition) <
               glm::length(b->Owner().Position() - cameraPosition);
    });
    for (size_t i = 0; i < points.size() && i < Lighting::kMaxPointLights; ++i) {
        const Light& light = *points[i];
        lighting.points.push_back({light.Owner().Position(), light.color, light.intensity, light.range});
    }
    return lighting;
}

void RenderSystem::AttachWindow() {
    Window* window = Window::Current();
    // DrawFrame calls this every frame; it does work only on the first frame with a window or when
    // the window has changed.
    if (window == window_ && graphics_) return;
    // A new window brings a new context; new graphics make everything again.
    window_ = window;
    graphics_ = std::make_unique<Graphics>();
    onSurfaceLost_ = Action<>::Static([this] {
        if (graphics_) graphics_->OnDeviceLost();
    });
    window->surfaceLost.Add(onSurfaceLost_);
}

bool RenderSystem::BlobFits(const Bounds& bounds) {
    // A person 1.8 metres tall and 0.6 wide fits; a floor 0.1 thick is too flat and a house 10
    // metres wide too broad.
    return !bounds.Empty() && bounds.Size().y >= kBlobMinHeight &&
           std::max(bounds.Size().x, bounds.Size().z) <= kBlobMaxWidth;
}

Mat4 RenderSystem::BlobPlacement(const Bounds& bounds) {
    // The patch lies under the middle of the bounds. This point becomes the matrix's last column,
    // which AddBlobShadows reads back to sort by depth.
    Vec3 base(bounds.center.x, bounds.Min().y + kBlobLift, bounds.center.z);
    return glm::scale(glm::translate(Mat4(1), base),
                      Vec3(bounds.Size().x * kBlobSpread, 1, bounds.Size().z * kBlobSpread));
}

void RenderSystem::AddBlobShadows(const std::vector<const Renderer*>& seen, const CameraView& view, DrawList& list) {
    // One patch for a whole object tree (a person is several renderers), placed under all of it.
    std::map<const SceneObject*, std::vector<const Renderer*>> trees;
    for (const Renderer* renderer : seen) {
        // Grouping by root puts a body and what it carries under one patch, as long as they share
        // a tree.
        if (renderer->shadowCasting == ShadowCasting::On) trees[&renderer->Owner().Root()].push_back(renderer);
    }
    std::vector<Bounds> patches;
    for (const auto& [root, members] : trees) {
        Bounds whole;
        for (const Renderer* renderer : members) whole.Encapsulate(renderer->WorldBounds());
        if (BlobFits(whole)) {
            patches.push_back(whole);
            continue;
        }
        // A tree too big for one patch (a street under one root): a patch for each thing standing on its ground.
        for (const Renderer* renderer : members) {
            Bounds bounds = renderer->WorldBounds();
            // The ground is taken as the lowest point of the tree's shadow casters. If that is at
            // 0, a lamp whose foot is at 0.1 gets a patch and a sign hanging at 2.5 gets none.
            if (BlobFits(bounds) && bounds.Min().y - whole.Min().y < kBlobGroundReach) patches.push_back(bounds);
        }
    }
    if (patches.empty()) return;
    // Far first along the view, the order in which the draw list would have put them one by one.
    const Vec3 forward = view.Forward();
    // Depth is the distance along the view direction, not the straight distance to the camera.
    auto depth = [&](const Bounds& bounds) {
        return glm::dot(Vec3(BlobPlacement(bounds)[3]) - view.position, forward);
    };
    std::stable_sort(patches.begin(), patches.end(),
                     [&](const Bounds& a, const Bounds& b) { return depth(a) > depth(b); });
    const Mesh& quad = *blobMesh_;
    blobBatch_->positions.clear();
    blobBatch_->uvs.clear();
    blobBatch_->colors.clear();
    blobBatch_->normals.clear();
    blobBatch_->indices.clear();
    for (const Bounds& bounds : patches) {
        const Mat4 place = BlobPlacement(bounds);
        const auto first = static_cast<uint32_t>(blobBatch_->positions.size());
        for (size_t v = 0; v < quad.positions.size(); ++v) {
            // Placing the corners here, on the CPU, lets all patches share one mesh and go out as
            // a single draw.
            blobBatch_->positions.push_back(Vec3(place * Vec4(quad.positions[v], 1)));
            // The plane may lack an attribute; it is copied only where it exists, so the batch has
            // the same set as the plane.
            if (v < quad.uvs.size()) blobBatch_->uvs.push_back(quad.uvs[v]);
            if (v < quad.colors.size()) blobBatch_->colors.push_back(quad.colors[v]);
            if (v < quad.normals.size()) blobBatch_->normals.push_back(quad.normals[v]);
        }
        // Indices count from the patch's own first vertex, or every patch would draw the first one
        // again.
        for (uint32_t index : quad.indices) blobBatch_->indices.push_back(first + index);
    }
    blobBatch_->SetDynamic(true);
    // The mesh is refilled for each view, so it has to be marked changed each time.
    blobBatch_->MarkChanged();
    DrawItem item;
    item.mesh = blobBatch_.get();
    item.material = blobMaterial_.get();
    // This item is filled by hand, so its queue has to be taken from the material here.
    item.queue = blobMaterial_->RenderQueue();
    list.Add(item);
}

void RenderSystem::DrawShadowMap(const Camera& camera, const CameraView& view, Lighting& lighting) {
    // The map covers the stretch in front of the camera where shadows are seen best.
    float radius = std::min(view.farClip, kShadowRadius);
    // With a far clip of 100 the radius is 25, the focus lies 20 metres ahead and the area reaches
    // 37.5 metres from it on each axis. With a far clip of 10 these are 10, 8 and 15.
    Vec3 focus = view.position + view.Forward() * radius * 0.8f;
    Bounds area{focus, Vec3(radius * 1.5f)};
    // The list is shared with the main pass, so this must be finished before DrawFrame clears and
    // fills it for the view.
    list_.Clear();
    for (Renderer* renderer : renderers_) {
        // Visibility is not asked for here, because a thing outside the view can still throw its
        // shadow into it.
        if (renderer->shadowCasting != ShadowCasting::On || !camera.SeesLayer(renderer->Owner().Layer())) continue;
        Bounds bounds = renderer->WorldBounds();
        // Two boxes are apart as soon as their centres differ on one axis by more than their half
        // sizes together.
        if (glm::any(glm::greaterThan(glm::abs(bounds.center - area.center), bounds.extents + area.extents))) continue;
        renderer->Collect(camera, list_);
    }
    lighting.shadowMatrix = graphics_->DrawShadowMap(lighting.directional.direction, focus, radius, list_);
    lighting.shadowMap = true;
}

bool RenderSystem::DrawFrame() {
    // Having no window is the only case that answers false; a frame without cameras still counts
    // as drawn.
    if (!Window::Current()) return false;
    AttachWindow();
    Vec2i size = ScreenSize();
    graphics_->BeginFrame(size, static_cast<float>(Time::Now()));
    if (cameras_.empty()) {
        // Nothing to see: a black screen rather than whatever the last frame left.
        CameraView view;
        view.screenSize = size;
        DrawList empty;
        graphics_->DrawView(view, {.clear = ClearMode::SolidColor}, empty, {});
        return true;
    }
    // The loop walks a copy because beforeRender may enable or disable cameras, which changes the
    // list.
    std::vector<Camera*> cameras = cameras_;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        // This runs before the view is taken, so a camera moved by a listener is drawn from its
        // new place in this frame.
        camera->beforeRender();
        CameraView view = camera->View();
        Frustum frustum = view.GetFrustum();
        Lighting lighting = GatherLighting(view.position);
        // The map needs a directional light and a perspective view at the highest quality; in all
        // other cases blob patches are used.
        bool shadowMap = Quality::ShadowMaps() && lighting.hasDirectional && !view.orthographic;
        if (shadowMap) DrawShadowMap(*camera, view, lighting);
        list_.Clear();
        std::vector<const Renderer*> seen;
        for (Renderer* renderer : renderers_) {
            if (!renderer->IsVisible()) continue;
            int layer = renderer->Owner().Layer();
            // Visible means that some camera saw it during culling, so this camera has to test it
            // again for itself.
            if (!camera->Sees(renderer->WorldBounds(), layer, view, frustum)) continue;
            renderer->Collect(*camera, list_);
            seen.push_back(renderer);
        }
        if (!shadowMap) AddBlobShadows(seen, view, list_);
        // Sources add their draws after the renderers, in the order they were registered, and do
        // their own culling if they want it.
        for (DrawSource* source : sources_) source->CollectDraws(*camera, list_);
        ViewSettings settings{camera->clearFlags, camera->backgroundColor, camera->fog, camera->postEffects,
                              camera->ownFog ? &camera->ownFogSettings : nullptr};
        graphics_->DrawView(view, settings, list_, lighting);
    }
    return true;
}

Image RenderSystem::ReadFrame() const {
    if (!graphics_ || !Window::Current()) return {};
    return graphics_->ReadPixels(ScreenSize());
}

bool RenderSystem::Screenshot(const std::string& path) const {
    Image image = ReadFrame();
    // ReadFrame gives an empty image when there is no window or no frame has been drawn yet, and
    // then no file is written.
    if (image.Empty()) {
        log::Error("{}: no frame to write (no window)", path);
        return false;
    }
    return image.WritePng(path);
}

RenderStats RenderSystem::Stats() const {
    // Before the first frame there is no graphics object, so the default figures are returned.
    return graphics_ ? graphics_->Stats() : RenderStats{};
}

}  // namespace mortwake
