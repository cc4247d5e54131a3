#pragma once

#include <string_view>
#include <vector>

#include "app/ui_update_manager.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class FadeGroup;
class UIText;

/// The banner that flashes "task complete" (or the wave completed, in the endless modes) between one task and the
/// next: it fades in, holds and fades out, then lets the page show its task view again.
class SwtichTaskEffectChild : public UIUpdateBase {
public:
    static constexpr const char* kTaskComplete = "TASK_COMPLETE";
    static constexpr const char* kWaveCompletePrefix = "ENEMY_WAVES_COMPLETE_";

    std::vector<Ref<UIText>> showTxt;                            ///< Every label shows the same key.
    float showTime = 0.25f, stayTime = 0.9f, closeTime = 0.35f;  ///< Seconds of fading in, holding, fading out.
    Ref<FadeGroup> canvas;

    void Init(Action<> callback);
    void SetTxt(std::string_view key);

protected:
    void OnWake() override;
    void OnShow() override;
    void OnClose() override;
    void OnUpdate() override;

private:
    Action<> callback_;
    float tempTime_ = 0;
};

}  // namespace mortwake
