#pragma once

#include <string_view>

#include "app/ui_update_manager.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class FadeGroup;
class Label;

/// A floating tip from the interface pool: it rises, fades and goes back to its pool.
class UITip : public UIUpdateBase {
public:
    float ymovePos = 80;  ///< How far it rises, in local units.
    Ref<Label> tip;
    Curve moveCurve = Curve::Line(1, 0, 1);
    Curve fadeCurve = Curve::Line(1, 0, 1);
    float moveTime = 0.6f;  ///< Seconds.
    float fadeTime = 0.6f;  ///< Seconds.
    Ref<FadeGroup> canvas;

    /// Shows the text of key `str` and starts rising.
    void SetTip(std::string_view str);
    void OnUpdate() override;
    void OnClose() override;

    int Process() const { return process_; }

protected:
    void OnWake() override;

private:
    void SetOffset(float rise);

    Vec3 initpos_{0};
    float time_ = 0;
    int process_ = 2;
};

}  // namespace mortwake
