/*
 * Rebuilds a quadratic curve after each frame from the current positions of its object and the
 * target, then redraws it. OnFrame moves the carried object along the curve built in an earlier
 * OnAfterFrame, so nothing moves before the first build.
 */
#include "battle/bezier.h"

#include "engine/core/describe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(Bezier, Component, FIELDS(target, deltaY, moveObject, reset));

Vec3 Bezier::Evaluate(float t) const {
    const float u = 1 - t;
    return u * u * start_ + 2 * u * t * control + t * t * end_;
}

void Bezier::OnFrame() {
    if (!moveObject || !built_) return;
    if (reset) {
        percent = 0;
        reset = false;
    }
    moveObject->SetPosition(Evaluate(percent));
    percent += Time::Delta();
}

void Bezier::OnAfterFrame() {
    if (!target) return;
    Build();
    Draw();
}

void Bezier::Build() {
    start_ = Owner().Position();
    end_ = target->Position();
    control = (start_ + end_) * 0.5f + math::kUp * deltaY;
    built_ = true;
    points_.resize(kSamples);
    for (int i = 0; i < kSamples; ++i) points_[i] = Evaluate(i / static_cast<float>(kSamples));
}

void Bezier::Draw() {
    // The dash objects and their shared material are made on the first draw and reused; later
    // draws only replace the end points.
    if (dashes_.empty()) {
        lineMaterial_ = std::make_shared<Material>(Shader::Find("Lines"), "Bezier");
        for (int i = 0; i < kSamples / 2; ++i) {
            auto& dash = Owner().AddChild("Dash").AddComponent<LineRenderer>();
            dash.SetSharedMaterial(lineMaterial_);
            dash.useWorldSpace = true;
            dashes_.emplace_back(&dash);
        }
    }
    for (int i = 0; i < kSamples / 2; ++i) {
        if (!dashes_[i]) continue;
        // Gaps come from leaving pairs unjoined: dash 0 spans t = 0 to 0.01 and dash 1 spans 0.02
        // to 0.03.
        dashes_[i]->positions = {points_[2 * i], points_[2 * i + 1]};
    }
}

}  // namespace mortwake
