#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace mortwake {

class Texture;

/// Which way a fade goes: the cover comes up, or goes away.
enum class DrevoCameraFadeType { In = 1, Out = 2 };

/// One full-screen fade: its length, direction, progress and what it draws.
class DrevoCameraFadeAction {
public:
    virtual ~DrevoCameraFadeAction() = default;

    float duration = 1;  ///< Seconds.
    DrevoCameraFadeType fadeType = DrevoCameraFadeType::In;
    Action<> callback;
    bool enabled = false;
    float progress = 0;  ///< 0..1.
    float timeCurr = 0;  ///< Seconds.

    virtual void OnFade() {}
    /// `progress` is how far the cover is up, 0..1.
    virtual void OnUpdate(float progress) { (void)progress; }
    virtual void OnEnd() {}
    virtual void OnGUI(const Rect& pixels) { (void)pixels; }
};

/// A fade that draws a picture over the screen at a growing or shrinking alpha.
class DrevoCameraFadeAlpha : public DrevoCameraFadeAction {
public:
    float alpha = 0;
    std::shared_ptr<Texture> texture;
    float to = 1;
    float from = 0;
    Color guiColor = Color(1, 1, 1, 1);

    /// Draws a one-pixel picture of that colour.
    void SetTexture(const Color& colour);
    void SetTexture(std::shared_ptr<Texture> picture) { texture = std::move(picture); }

    void OnFade() override;
    void OnUpdate(float value) override;
    void OnGUI(const Rect& pixels) override;
};

}  // namespace mortwake
