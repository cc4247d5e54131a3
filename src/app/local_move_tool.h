#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace mortwake {

/// Moves its object between its start and a target offset along a curve, once a pass, back and forth or again
/// from the start.
class LocalMoveTool : public UIUpdateBase {
public:
    Vec3 targetPos{0};    ///< Set as an offset from the start; the end position once awake.
    bool isZero = false;  ///< Keep target axes that come out 0; otherwise they take the start's value.
    Curve curve = Curve::Line(1, 0, 1);
    float moveTime = 2;  ///< Seconds a pass.
    bool IsYoyo = false;

    void StartMove() { isMove_ = true; }
    void StopMove() { isMove_ = false; }
    void ResetMove();
    void OnShow() override { StartMove(); }
    void OnClose() override { StopMove(); }
    void OnUpdate() override;

    Vec3 InitPos() const { return initPos_; }
    bool IsMoving() const { return isMove_; }

protected:
    void OnWake() override;

private:
    Vec3 initPos_{0};
    bool isback_ = false;
    bool isMove_ = false;
    float time_ = 0;
};

}  // namespace mortwake
