#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class BoxScene;
class GoldBoxScene;
class UIGunScene;
class UIMainScene;
class UIMapScene;

/// Which backdrop of the menu scene the page on show wants.
enum class UIScenesType { None = 0, Main = 1, Role = 2, Gun = 3, Map = 4, Box = 5, GoldBox = 6 };

/// The menu scene's one backdrop controller: every menu page that has a 3D backdrop names its type here, and each
/// backdrop shows itself only for the types that concern it.
class UIScenesControl : public Component {
public:
    /// The live controller, or nullptr outside the menu scene.
    static UIScenesControl* Instance() { return instance_.TryGet(); }

    UIScenesType sceneType = UIScenesType::None;
    Ref<UIMainScene> mainScenes;
    Ref<UIGunScene> gunScene;
    Ref<UIMapScene> mapScenes;
    Ref<BoxScene> boxScenes;
    Ref<GoldBoxScene> goldBoxScene;

    void SetScenes(UIScenesType type);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline Ref<UIScenesControl> instance_;
};

}  // namespace mortwake
