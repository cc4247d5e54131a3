#pragma once
// An offscreen window and a renderer with a 64 x 64 target, for tests that look at pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/render_target.h"

namespace mortwake {

/// Opens the window once for the test and draws into a small target.
class RenderTest : public testing::Test {
protected:
    static constexpr int kSide = 64;

    void SetUp() override {
        std::string error;
        window_ = Window::Open({.title = "render test", .size = {kSide, kSide}, .offscreen = true}, &error);
        ASSERT_TRUE(window_) << error;
        graphics_ = std::make_unique<Graphics>();
        target_ = std::make_unique<RenderTarget>(Vec2i(kSide, kSide));
        view_.screenSize = {kSide, kSide};
        view_.position = {0, 0, -5};
        lighting_.hasDirectional = false;
        lighting_.ambient = Color::White();
        settings_.clear = ClearMode::SolidColor;
    }

    void TearDown() override {
        target_.reset();
        graphics_.reset();
        window_.reset();
    }

    /// Draws the list with the view and reads the target back.
    Image Draw(DrawList& list) {
        graphics_->BeginFrame({kSide, kSide});
        graphics_->DrawView(view_, settings_, list, lighting_, target_.get());
        target_->Bind();
        return graphics_->ReadPixels({kSide, kSide});
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<RenderTarget> target_;
    CameraView view_;
    ViewSettings settings_;
    Lighting lighting_;
};

/// Components 0..255 of a pixel, counted from the top left like Image::At.
inline void ExpectColor(const Image& image, int x, int y, glm::ivec3 expected, const char* note = "",
                        int tolerance = 6) {
    ASSERT_FALSE(image.Empty());
    glm::u8vec4 got = image.At(x, y);
    glm::ivec3 difference = glm::abs(glm::ivec3(got.r, got.g, got.b) - expected);
    EXPECT_TRUE(difference.x <= tolerance && difference.y <= tolerance && difference.z <= tolerance)
        << "at " << x << "," << y << " got " << int(got.r) << " " << int(got.g) << " " << int(got.b) << ", expected "
        << expected.r << " " << expected.g << " " << expected.b << " " << note;
}

}  // namespace mortwake
