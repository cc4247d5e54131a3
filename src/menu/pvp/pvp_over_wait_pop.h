#pragma once

#include <memory>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class SceneObject;
class UiImage;
class UIText;
struct Sprite;

/// The wait between a scored match's end and its settlement: the result's picture and effect for two to four
/// seconds, then the settlement page.
class PVPOverWaitPop : public GamePage {
public:
    static constexpr int kMinWait = 2, kMaxWait = 4;  ///< Whole seconds.
    static constexpr float kDone = 999;               ///< Keeps a closed wait from closing again.

    Ref<UIText> waitTxt;
    Ref<UiImage> settleImg;
    std::vector<std::shared_ptr<Sprite>> settleSprs;  ///< Lost, drawn, won: by state + 1.
    Ref<SceneObject> succEffect, failEffect, cureffect;
    float waitTime = 0;  ///< Seconds left.

    void Init() override;
    void Show() override;
    void OnUpdate() override;
    void Close() override;
    /// -1 lost, 0 drawn, 1 won.
    void SetType(int state);
};

}  // namespace mortwake
