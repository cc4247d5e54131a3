#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/envirment_effect_config.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;
class Environment;
class Material;
class Renderer;
class Tween;

/// Runs a scene's environment effects and undoes them: time scale, a post effect on the interface camera, and a
/// tint of surfaces, sky and fog that glides in and back. Its destruction undoes whatever is still on.
class EnvirmentManager : public Component {
public:
    /// The package of colour post effects a camera effect names its kind from.
    static constexpr const char* kEffectPackage = "ColorEffects";

    std::vector<Ref<SceneObject>> sceneParents;  ///< Roots whose renderers scene effects tint.
    std::vector<Ref<Renderer>> terrainmesh;
    std::vector<std::string> shaderProperty{"_MainColor", "_Color", "_Color1", "_Color2"};
    Color fogcolor = Color::White();  ///< The fog noted when the last scene effect started.
    float fogstart = 0;
    float fogend = 0;
    Color skycolor = Color::White();  ///< The sky tint to return to.
    bool sceneFogState = true;
    std::optional<SceneFogConfig> sceneFogData;
    /// The camera that draws the interface, on which camera effects go; none: the page manager's.
    Ref<Camera> uiCamera;
    bool closeEffect = false;  ///< Once set, no further camera effect is added.

    /// The scene's manager, or nullptr.
    static EnvirmentManager* Instance();

    /// Runs one record as an effect object does.
    void Run(const EnvirmentEffectConfig& config);
    void SetFog(const SceneFogConfig& data, float speed, bool isTemp);
    void SwitchFog(bool isOpen);
    void ResumeFog();
    void AddParent(SceneObject& parent, bool clearBefore, bool nowRefresh);
    /// Collects the renderers under sceneParents and records their materials' colours.
    void GetSceneMesh();
    /// Tints surfaces, sky and fog to `color` over `speed` seconds, and undoes it after `duration` real seconds.
    void SetColor(const Color& color, const SceneFogConfig& fogData, float speed, float duration);
    /// Glides the tint back over `speed` seconds; the fog returns at once.
    void Rest(float speed);
    void ResetTest() { Rest(1); }
    /// The time scale for `duration` real seconds, then 1; while the battle is paused the 1 waits for the resume.
    void StartTimeScale(float timeScale, float duration);
    void SetCameraEffect(const CameraEffectConfig& config, float speed, float duration);
    /// Adds the post effect of kind `config.effectSc` to the interface camera for `duration` seconds of game time.
    void SetCustomEffect(const CameraEffectConfig& config, float duration);
    /// Removes this manager's camera effects for good.
    void ResetCamera();
    /// Runs `action` after `delayTime` seconds, of real time when `isIgnoreTimeScale`.
    RoutineId SetCoroutine(Action<> action, float delayTime, bool isIgnoreTimeScale);

    /// Camera effects of this manager still on the interface camera.
    int ActiveCameraEffects() const { return static_cast<int>(cameraEffects_.size()); }
    bool SceneEffectActive() const { return sceneEffects_ > 0; }

private:
    /// A tinted renderer with the shared materials its slots had before they became its own.
    struct Tinted {
        Ref<Renderer> renderer;
        std::vector<std::shared_ptr<Material>> shared;
    };

    void OnDestroy() override;
    Environment* SceneEnvironment();
    Camera* InterfaceCamera();
    void TweenColor(const Ref<Renderer>& renderer, std::shared_ptr<Material> material, const std::string& property,
                    const Color& to, float seconds);
    void KillFogTweens();
    void RemoveCameraEffect(int id);
    Routine TimeScaleFor(float timeScale, float duration);
    Routine RestAfter(float duration, float speed);
    Routine RemoveEffectAfter(int id, float duration);
    Routine Delayed(Action<> action, float delayTime, bool isIgnoreTimeScale);

    static inline Ref<EnvirmentManager> instance_;

    std::vector<Tinted> tinted_;
    std::map<const Material*, std::map<std::string, Color>> records_;
    bool fogEnabled_ = false;  ///< The fog switch noted when the last scene effect started.
    Ref<Tween> colorTweener_, startTweener_, endTween_;
    std::vector<int> cameraEffects_;  ///< Ids of the post effects this manager added.
    int nextEffectId_ = 1;
    int sceneEffects_ = 0;  ///< Scene effects started and not yet undone.
    int timeEffects_ = 0;   ///< Time effects whose scale is still in force.
};

}  // namespace mortwake
