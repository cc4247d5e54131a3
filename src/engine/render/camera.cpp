/*
 * Ties the camera component to the renderer and answers what the camera sees. Enabling and
 * disabling adds it to and removes it from the world's RenderSystem, whose list Main searches.
 * View copies the settings and the owner's current pose into a plain CameraView, which Sees and
 * the header's point conversions work from. The effect setters go through Effect, so setting a
 * value on a kind that is missing adds that kind.
 */
#include "engine/render/camera.h"

#include "engine/core/describe.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

/// A post effect's named values: {"_Strength": 0.2}. Only this file describes fields of this type.
template <typename T>
struct CodecOf<std::map<std::string, T, std::less<>>> : CodecDefaults<std::map<std::string, T, std::less<>>> {
    using Values = std::map<std::string, T, std::less<>>;
    static bool Read(const Json& json, Values& value, ReadContext& context) {
        if (!json.IsObject()) {
            context.Error("expected an object of named values");
            return false;
        }
        value.clear();
        bool ok = true;
        for (const auto& [name, member] : json.Members()) {
            ReadContext::Step step(context, name);
            T read{};
            // Not short-circuited: a bad member makes the result false, but the members after it
            // are still read.
            ok &= CodecOf<T>::Read(member, read, context);
            value[name] = read;
        }
        return ok;
    }
    static Json Write(const Values& value, WriteContext& context) {
        Json json = Json::MakeObject();
        for (const auto& [name, member] : value) json.Set(name, CodecOf<T>::Write(member, context));
        return json;
    }
};

DESCRIBE_ENUM(ClearMode, Sky, SolidColor, DepthOnly, Nothing);
DESCRIBE(ViewportRect, void, FIELDS(x, y, width, height));
DESCRIBE(PostEffect, void, FIELDS(kind, enabled, floats, colors));
DESCRIBE(Camera, Component,
         FIELDS(depth, cullingMask, fieldOfView, nearClip, farClip, orthographic, orthographicSize, rect, clearFlags,
                backgroundColor, layerCullDistances, fog, ownFog, ownFogSettings, postEffects, beforeRender));

Camera* Camera::Main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    RenderSystem* system = world->TryGet<RenderSystem>();
    if (!system) return nullptr;
    // With several cameras tagged so, the first in the system's list wins.
    for (Camera* camera : system->Cameras()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    GetWorld().Get<RenderSystem>().AddCamera(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveCamera(*this);
}

CameraView Camera::View() const {
    CameraView view;
    const SceneObject& owner = Owner();
    view.position = owner.Position();
    view.rotation = owner.Rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.viewport = rect;
    RenderSystem* system = GetWorld().TryGet<RenderSystem>();
    // Without a render system the default size stands in, so that the aspect can still be worked
    // out.
    view.screenSize = system ? system->ScreenSize() : RenderSystem::kDefaultScreenSize;
    return view;
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
    CameraView view = View();
    return Sees(bounds, layer, view, view.GetFrustum());
}

// Takes a view and frustum made beforehand, so that testing many boxes builds the matrices once.
// Both must come from the same moment.
bool Camera::Sees(const Bounds& bounds, int layer, const CameraView& view, const Frustum& frustum) const {
    if (!SeesLayer(layer)) return false;
    // SeesLayer has turned away layers outside 0..31, so the index fits the array.
    float limit = layerCullDistances[static_cast<size_t>(layer)];
    if (limit > 0) {
        // Distance to the nearest point of the box, so that a long wall is not dropped while its end is near.
        Vec3 nearest = glm::clamp(view.position, bounds.Min(), bounds.Max());
        // With a limit of 50 and a box from 40 to 240 metres straight ahead, the distance is 40
        // and the box stays, though its centre is 140 away.
        if (glm::length(nearest - view.position) > limit) return false;
    }
    return frustum.Intersects(bounds);
}

PostEffect* Camera::FindEffect(std::string_view kind) {
    for (PostEffect& effect : postEffects) {
        if (effect.kind == kind) return &effect;
    }
    return nullptr;
}

// The reference points into the vector, so adding another effect may leave it dangling.
PostEffect& Camera::Effect(std::string_view kind) {
    if (PostEffect* found = FindEffect(kind)) return *found;
    postEffects.push_back({.kind = std::string(kind)});
    return postEffects.back();
}

void Camera::SetEffectFloat(std::string_view kind, const std::string& name, float value) {
    Effect(kind).floats[name] = value;
}

void Camera::SetEffectEnabled(std::string_view kind, bool enabled) {
    Effect(kind).enabled = enabled;
}

}  // namespace mortwake
