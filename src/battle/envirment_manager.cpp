/*
 * Changes the look and pace of a running scene for a while and then puts it back. Run picks the
 * effect from a config record: a time scale, a post effect on the interface camera, or a tint of
 * surfaces, sky and fog. A started effect launches a routine that waits and then undoes it.
 * GetSceneMesh must have collected the renderers and their colours before a tint can reach a
 * surface, since SetColor and Rest walk that collection. Counters of running scene and time
 * effects tell OnDestroy what is left to undo when the manager goes first.
 */
#include "battle/envirment_manager.h"

#include <algorithm>

#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(EnvirmentEffectType, none, 时间特效, 相机特效, 场景特效);
DESCRIBE_ENUM(CameraEffectType, None, 自定义效果);
DESCRIBE(SceneFogConfig, void, FIELDS(isOpen, fogColor, startDis, endDis));
DESCRIBE(EffectValueConfig, void, FIELDS(scName, valueType, valueByte));
DESCRIBE(CameraEffectConfig, void, FIELDS(effectType, effectSc, effectIndex, effectValueSc));
DESCRIBE(EnvirmentEffectConfig, void,
         FIELDS(envirmentType, speed, duration, fogConfig, targetColor, cameraConfig, timeScale));
DESCRIBE(EnvirmentManager, Component, FIELDS(sceneParents, terrainmesh, shaderProperty, uiCamera),
         METHODS(ResetTest, ResetCamera));

namespace {

/// A post-effect kind of the colour package: the shader it runs and its properties with their defaults.
struct EffectKind {
    const char* name;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

// Built on the first call. A config's effectSc must equal a name here exactly, and a config can
// set only the properties listed with it.
const std::vector<EffectKind>& EffectKinds() {
    static const std::vector<EffectKind> kinds{
        {"ColorAdjust", {{"_Brightness", 1.0f}, {"_Saturation", 1.0f}}, {{"_Tint", Color::White()}}},
    };
    return kinds;
}

/// The property that marks a post effect as one this manager added; the shaders do not read it.
constexpr const char* kEffectMark = "_EnvirmentEffect";

// Without a battle scene nothing counts as paused, so a time effect there ends as soon as its wait
// is over.
bool Paused() {
    GameScene* scene = GameScene::Self();
    return scene && scene->isPause;
}

// The inverse of Decode. A colour becomes an array in the order r, g, b, a, so opaque red is [1,
// 0, 0, 1].
Json Encode(const EffectValue& value) {
    if (auto* number = std::get_if<float>(&value)) return Json(static_cast<double>(*number));
    if (auto* flag = std::get_if<bool>(&value)) return Json(*flag);
    if (auto* text = std::get_if<std::string>(&value)) return Json(*text);
    if (auto* color = std::get_if<Color>(&value)) {
        return Json(Json::Array{Json(color->r), Json(color->g), Json(color->b), Json(color->a)});
    }
    return Json();
}

// The JSON must match the named kind. A mismatch, such as the text "1" for a float, or an unknown
// kind name gives an empty value instead of an error. A colour needs exactly four entries.
EffectValue Decode(const std::string& type, const Json& json) {
    if (type == "float" && json.IsNumber()) return static_cast<float>(json.AsFloat());
    if (type == "bool" && json.IsBool()) return json.AsBool();
    if (type == "string" && json.IsString()) return json.AsString();
    if (type == "Color" && json.IsArray() && json.Size() == 4) {
        auto channel = [&json](size_t i) { return static_cast<float>(json[i].AsFloat()); };
        return Color(channel(0), channel(1), channel(2), channel(3));
    }
    return {};
}

}  // namespace

// The flag is set before parsing, so bytes that do not parse are tried once and the value then
// stays empty. Writing to valueByte after the first read does not change the result.
const EffectValue& EffectValueConfig::ObjectValue() {
    if (!decoded_) {
        decoded_ = true;
        std::string text(valueByte.begin(), valueByte.end());
        // Spare bytes may follow the value; the reader stops at its end.
        text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
        std::optional<Json> json = Json::Parse(text);
        objValue_ = json ? Decode(valueType, *json) : EffectValue{};
    }
    return objValue_;
}

// Until decoded_ is set the cached value says nothing about the bytes, so only then may an equal
// value be skipped. valueType is left as it is: it must name the kind stored here, or a record
// loaded from these bytes decodes to nothing.
void EffectValueConfig::SetObjectValue(const EffectValue& value) {
    if (decoded_ && value == objValue_) return;
    objValue_ = value;
    decoded_ = true;
    const std::string text = Encode(value).Dump();
    valueByte.assign(text.begin(), text.end());
}

// The manager found is cached. When the cached reference is empty, the next call searches the
// current world again, so a new scene gets its own manager.
EnvirmentManager* EnvirmentManager::Instance() {
    if (!instance_) {
        World* world = World::TryCurrent();
        instance_ = world ? world->FindComponent<EnvirmentManager>() : nullptr;
    }
    return instance_.TryGet();
}

void EnvirmentManager::Run(const EnvirmentEffectConfig& config) {
    switch (config.envirmentType) {
        case EnvirmentEffectType::时间特效: StartTimeScale(config.timeScale, config.duration); break;
        case EnvirmentEffectType::相机特效: SetCameraEffect(config.cameraConfig, config.speed, config.duration); break;
        case EnvirmentEffectType::场景特效:
            SetColor(config.targetColor, config.fogConfig, config.speed, config.duration);
            break;
        case EnvirmentEffectType::none: break;
    }
}

Environment* EnvirmentManager::SceneEnvironment() {
    return GetWorld().FindComponent<Environment>();
}

// The switch changes at once, while colour and distances glide from their present values. An end
// distance of 100 heading for 40 stands at 70 when t is 0.5. With isTemp false the data also
// becomes the scene's own fog, to which ResumeFog returns.
void EnvirmentManager::SetFog(const SceneFogConfig& data, float speed, bool isTemp) {
    Environment* environment = SceneEnvironment();
    if (!environment) {
        log::Warning("{}: the scene has no environment for its fog", Path());
        return;
    }
    environment->fog.enabled = data.isOpen;
    // Tweens of an earlier change would go on writing the same fields against the new ones.
    KillFogTweens();
    // The lambdas test this reference on each step, since the environment may go while a tween
    // runs.
    Ref<Environment> target(environment);
    FogSettings& fog = environment->fog;
    const float fromEnd = fog.end, fromStart = fog.start;
    const Color fromColor = fog.color;
    const auto endTo = static_cast<float>(data.endDis), startTo = static_cast<float>(data.startDis);
    const Color colorTo = data.fogColor;
    endTween_ = &Tween::Float(0, 1, speed, {this, [target, fromEnd, endTo](float t) {
                                                if (target) target->fog.end = math::Lerp(fromEnd, endTo, t);
                                            }});
    startTweener_ = &Tween::Float(0, 1, speed, {this, [target, fromStart, startTo](float t) {
                                                    if (target) target->fog.start = math::Lerp(fromStart, startTo, t);
                                                }});
    colorTweener_ = &Tween::Float(0, 1, speed, {this, [target, fromColor, colorTo](float t) {
                                                    if (target) target->fog.color = math::Lerp(fromColor, colorTo, t);
                                                }});
    if (!isTemp) {
        sceneFogData = data;
        sceneFogState = data.isOpen;
    }
}

// The references are dropped too, so a second call finds nothing to kill. Call it before a direct
// write to the fog that should last.
void EnvirmentManager::KillFogTweens() {
    for (Ref<Tween>* tween : {&colorTweener_, &startTweener_, &endTween_}) {
        if (*tween) (*tween)->Kill(false);
        tween->Reset();
    }
}

// Leaves sceneFogState alone, so a later ResumeFog can turn the switch back.
void EnvirmentManager::SwitchFog(bool isOpen) {
    if (Environment* environment = SceneEnvironment()) environment->fog.enabled = isOpen;
}

// Writes the fog without a glide. RestAfter and OnDestroy therefore kill the fog tweens first; a
// running one would overwrite these values at its next step.
void EnvirmentManager::ResumeFog() {
    Environment* environment = SceneEnvironment();
    if (!environment) return;
    // Without a scene fog of its own the scene returns to the fog, switch included, noted at the effect's start.
    environment->fog.enabled = sceneFogData ? sceneFogState : fogEnabled_;
    if (sceneFogData) {
        environment->fog.color = sceneFogData->fogColor;
        environment->fog.start = static_cast<float>(sceneFogData->startDis);
        environment->fog.end = static_cast<float>(sceneFogData->endDis);
    } else {
        environment->fog.color = fogcolor;
        environment->fog.start = fogstart;
        environment->fog.end = fogend;
    }
}

// With nowRefresh false the new root's renderers stay out of scene effects until GetSceneMesh
// runs.
void EnvirmentManager::AddParent(SceneObject& parent, bool clearBefore, bool nowRefresh) {
    if (clearBefore) {
        sceneParents.clear();
        terrainmesh.clear();
        tinted_.clear();
    }
    sceneParents.emplace_back(&parent);
    if (nowRefresh) GetSceneMesh();
}

// Renderers already in terrainmesh take part beside those found under the roots, and tinted_ is
// rebuilt from the whole list.
void EnvirmentManager::GetSceneMesh() {
    for (const Ref<SceneObject>& root : sceneParents) {
        if (!root) continue;
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) terrainmesh.emplace_back(renderer);
    }
    tinted_.clear();
    for (const Ref<Renderer>& renderer : terrainmesh) {
        if (!renderer) continue;
        // The shared materials have to be read before GetMaterials gives the renderer its own;
        // afterwards there would be no telling which ones it had.
        Tinted entry{renderer,
                     renderer->HasInstances() ? std::vector<std::shared_ptr<Material>>{} : renderer->SharedMaterials()};
        const auto& own = renderer->GetMaterials();
        if (entry.shared.empty()) entry.shared = own;  // already its own: those are what it shares with nobody
        for (const auto& material : entry.shared) {
            if (!material) continue;
            std::map<std::string, Color> colors;
            for (const std::string& name : shaderProperty) {
                if (material->HasProperty(name)) colors[name] = material->GetColor(name);
            }
            // Keyed by the shared material, so slots that use the same one share a record. A
            // property the material lacks gets no entry, and Rest then leaves it alone.
            records_[material.get()] = std::move(colors);
        }
        tinted_.push_back(std::move(entry));
    }
}

// Starts from the colour the material shows now, so a tint that follows another continues from the
// shade reached instead of jumping back.
void EnvirmentManager::TweenColor(const Ref<Renderer>& renderer, std::shared_ptr<Material> material,
                                  const std::string& property, const Color& to, float seconds) {
    const Color from = material->GetColor(property);
    Tween::Float(0, 1, seconds,
                 {this,
                  [renderer, material, property, from, to](float t) {
                      if (renderer) material->SetColor(property, math::Lerp(from, to, t));
                  }})
        .SetTarget(*renderer);
}

void EnvirmentManager::SetColor(const Color& color, const SceneFogConfig& fogData, float speed, float duration) {
    Environment* environment = SceneEnvironment();
    // An effect that overlaps another keeps the originals the first one noted, not its tint.
    if (sceneEffects_ == 0 && environment) {
        fogcolor = environment->fog.color;
        fogstart = environment->fog.start;
        fogend = environment->fog.end;
        fogEnabled_ = environment->fog.enabled;
        skycolor = environment->sky.tint;
    }
    // Counted even without an environment, because RestAfter lowers the count in any case.
    ++sceneEffects_;
    for (Tinted& entry : tinted_) {
        if (!entry.renderer) continue;
        const auto& own = entry.renderer->GetMaterials();
        // Slots are paired by index: the own material with the shared one it came from. The
        // smaller count bounds the walk should the renderer's slots have changed since they were
        // collected.
        for (size_t i = 0; i < own.size() && i < entry.shared.size(); ++i) {
            for (const std::string& name : shaderProperty) {
                if (entry.shared[i] && entry.shared[i]->HasProperty(name)) {
                    TweenColor(entry.renderer, own[i], name, color, speed);
                }
            }
        }
    }
    // The sky takes the tint at once; only its way back in Rest is a glide.
    if (environment) environment->sky.tint = color;
    // Passed as temporary, so that sceneFogData keeps the fog to come back to.
    SetFog(fogData, speed, true);
    StartRoutine(RestAfter(duration, speed));
}

// The duration counts from the start of the glide in, not from its end. It is real time, so a
// changed time scale neither stretches nor shortens it.
Routine EnvirmentManager::RestAfter(float duration, float speed) {
    co_await RealSeconds(duration);
    // A fog glide longer than `duration` may still be running and would overwrite what ResumeFog
    // sets.
    KillFogTweens();
    --sceneEffects_;
    Rest(speed);
}

// Surfaces glide from the colour they show now to the one GetSceneMesh recorded, the sky to the
// tint SetColor noted.
void EnvirmentManager::Rest(float speed) {
    for (Tinted& entry : tinted_) {
        if (!entry.renderer) continue;
        const auto& own = entry.renderer->GetMaterials();
        for (size_t i = 0; i < own.size() && i < entry.shared.size(); ++i) {
            // An empty slot was never recorded, so the search misses and own[i] is not touched.
            auto record = records_.find(entry.shared[i].get());
            if (record == records_.end()) continue;
            for (const std::string& name : shaderProperty) {
                auto color = record->second.find(name);
                if (own[i]->HasProperty(name) && color != record->second.end()) {
                    TweenColor(entry.renderer, own[i], name, color->second, speed);
                }
            }
        }
    }
    if (Environment* environment = SceneEnvironment()) {
        Ref<Environment> target(environment);
        const Color from = environment->sky.tint, to = skycolor;
        Tween::Float(0, 1, speed, {this, [target, from, to](float t) {
                                       if (target) target->sky.tint = math::Lerp(from, to, t);
                                   }});
    }
    ResumeFog();
}

void EnvirmentManager::StartTimeScale(float timeScale, float duration) {
    StartRoutine(TimeScaleFor(timeScale, duration));
}

Routine EnvirmentManager::TimeScaleFor(float timeScale, float duration) {
    ++timeEffects_;
    Time::SetScale(timeScale);
    // Game time runs at the very scale set above: at 0.1, two game seconds would take twenty real
    // ones, and at 0 the wait would never end.
    co_await RealSeconds(duration);
    // Restoring the scale during a pause would unpause the world: the 1 waits for the resume.
    while (Paused()) co_await NextFrame();
    // Lowered only after both waits, so a manager destroyed in the meantime still knows that it
    // has to restore the scale.
    --timeEffects_;
    Time::SetScale(1);
}

// The speed is ignored: a post effect appears and goes at once.
void EnvirmentManager::SetCameraEffect(const CameraEffectConfig& config, float, float duration) {
    if (config.effectType == CameraEffectType::自定义效果) SetCustomEffect(config, duration);
}

Camera* EnvirmentManager::InterfaceCamera() {
    if (uiCamera) return uiCamera.TryGet();
    // Looked up, never made: the page manager may already be gone when the stage ends.
    UIManager* pages = GetWorld().FindComponent<UIManager>();
    return pages ? pages->UICamera.TryGet() : nullptr;
}

// Lays the config's values over a copy of the kind's defaults. A setting whose name the kind lacks
// is ignored silently; one of the wrong type is logged and changes nothing. If a name occurs
// twice, the later usable entry wins.
void EnvirmentManager::SetCustomEffect(const CameraEffectConfig& config, float duration) {
    if (closeEffect) return;
    const auto& kinds = EffectKinds();
    auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const EffectKind& k) { return config.effectSc == k.name; });
    log::Info("assmb {}", kEffectPackage);
    if (kind == kinds.end()) {
        log::Warning("{}: no post effect of kind {}", Path(), config.effectSc);
        return;
    }
    log::Info("effectType {}", kind->name);
    Camera* camera = InterfaceCamera();
    if (!camera) {
        log::Warning("{}: no interface camera for the post effect {}", Path(), kind->name);
        return;
    }
    PostEffect effect{kind->name, true, kind->floats, kind->colors};
    // A copy, because ObjectValue stores what it decodes and so cannot be called on the const
    // config.
    std::vector<EffectValueConfig> values = config.effectValueSc;
    for (auto& [name, number] : effect.floats) {
        for (EffectValueConfig& value : values) {
            if (value.scName != name) continue;
            const EffectValue& v = value.ObjectValue();
            if (auto* f = std::get_if<float>(&v))
                number = *f;
            else if (auto* b = std::get_if<bool>(&v))
                number = *b ? 1.0f : 0.0f;
            else
                log::Warning("{}: {} of {} takes a number", Path(), name, kind->name);
        }
    }
    for (auto& [name, color] : effect.colors) {
        for (EffectValueConfig& value : values) {
            if (value.scName != name) continue;
            if (auto* c = std::get_if<Color>(&value.ObjectValue()))
                color = *c;
            else
                log::Warning("{}: {} of {} takes a colour", Path(), name, kind->name);
        }
    }
    // The id travels inside the effect, because positions in postEffects shift when others are
    // removed. As a float it stays exact up to 16777216.
    const int id = nextEffectId_++;
    effect.floats[kEffectMark] = static_cast<float>(id);
    camera->postEffects.push_back(std::move(effect));
    cameraEffects_.push_back(id);
    log::Info("ss {}", camera->Owner().Name());
    StartRoutine(RemoveEffectAfter(id, duration));
}

// A duration of zero or less still keeps the effect until the next frame. A slowed time scale
// prolongs the other wait.
Routine EnvirmentManager::RemoveEffectAfter(int id, float duration) {
    if (duration > 0) {
        co_await Seconds(duration);
    } else {
        co_await NextFrame();
    }
    RemoveCameraEffect(id);
}

// The id is forgotten even when the camera is gone, so ActiveCameraEffects stops counting it. A
// repeated call changes nothing, which matters because the routine of an effect that ResetCamera
// removed early can still arrive here.
void EnvirmentManager::RemoveCameraEffect(int id) {
    std::erase(cameraEffects_, id);
    Camera* camera = InterfaceCamera();
    if (!camera) return;
    std::erase_if(camera->postEffects, [id](const PostEffect& effect) {
        auto mark = effect.floats.find(kEffectMark);
        return mark != effect.floats.end() && mark->second == static_cast<float>(id);
    });
}

void EnvirmentManager::ResetCamera() {
    closeEffect = true;
    // Walks a copy, since RemoveCameraEffect erases from cameraEffects_.
    for (int id : std::vector<int>(cameraEffects_)) RemoveCameraEffect(id);
}

RoutineId EnvirmentManager::SetCoroutine(Action<> action, float delayTime, bool isIgnoreTimeScale) {
    return StartRoutine(Delayed(std::move(action), delayTime, isIgnoreTimeScale));
}

// In real time a delay of zero runs the action without waiting for a frame; in game time it waits
// for one.
Routine EnvirmentManager::Delayed(Action<> action, float delayTime, bool isIgnoreTimeScale) {
    if (isIgnoreTimeScale) {
        const double until = Time::RealNow() + delayTime;
        while (Time::RealNow() < until) co_await NextFrame();
    } else if (delayTime > 0) {
        co_await Seconds(delayTime);
    } else {
        co_await NextFrame();
    }
    action();
}

void EnvirmentManager::OnDestroy() {
    // The interface camera outlives the stage, and a pending undo dies with this manager: undo everything now.
    for (int id : std::vector<int>(cameraEffects_)) RemoveCameraEffect(id);
    KillFogTweens();
    // The noted values are written back only while an effect is on: skycolor starts as white, so
    // without one it could replace the scene's real tint. They are set directly because a glide
    // would need this manager to live on.
    if (sceneEffects_ > 0) {
        if (Environment* environment = SceneEnvironment()) environment->sky.tint = skycolor;
        ResumeFog();
        sceneEffects_ = 0;
    }
    if (timeEffects_ > 0) {
        Time::SetScale(1);
        timeEffects_ = 0;
    }
    // The cache may hold another manager by now, and that entry must stay.
    if (instance_.TryGet() == this) instance_.Reset();
}

}  // namespace mortwake
