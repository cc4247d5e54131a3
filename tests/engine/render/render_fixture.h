#pragma once
// An offscreen window and a renderer with a 64 x 64 target, for tests that look at pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace mortwake {

/// Opens the window once for the test and draws into a small target.
class RenderTest : public testing::Test {
protected:
    static constexpr int kSide = 64;

    void SetUp() override {
        std::string error;
        window_ = Window::Open({.title = "render test", .size = {kSide, kSide}, .offscreen = true}, &error);
        ASSERT_TRUE(window_) << error;
        renderer_ = std::make_unique<Renderer>();
        target_ = std::make_unique<RenderTarget>(Vec2i(kSide, kSide));
        view_.screenSize = {kSide, kSide};
        view_.position = {0, 0, -5};
        lighting_.hasDirectional = false;
        lighting_.ambient = Color::White();
        settings_.clear = ClearMode::SolidColor;
    }

    void TearDown() override {
        target_.reset();
        renderer_.reset();
        window_.reset();
    }

    /// Draws the list with the view and reads the target back.
    Image Draw(DrawList& list) {
        renderer_->BeginFrame({kSide, kSide});
        renderer_->DrawView(view_, settings_, list, lighting_, target_.get());
        target_->Bind();
        return renderer_->ReadPixels({kSide, kSide});
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> target_;
    CameraView view_;
    ViewSettings settings_;
    Lighting lighting_;
};

/// Components 0..255 of a pixel, counted from the top left like Image::At.
inline void ExpectColor(const Image& image, int x, int y, glm::ivec3 expected, int tolerance = 6) {
    glm::u8vec4 got = image.At(x, y);
    EXPECT_NEAR(got.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, expected.b, tolerance) << "at " << x << "," << y;
}

}  // namespace mortwake
