#pragma once
// A page drawn by the real renderer into an offscreen 1280 x 720 target, for tests that read pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/sprite.h"

namespace mortwake::testing {

class PaintedPageTest : public PageTest {
protected:
    static constexpr Vec2i kScreen{1280, 720};

    void SetUp() override {
        std::string error;
        window = Window::Open({.title = "ui test", .size = kScreen, .offscreen = true}, &error);
        ASSERT_TRUE(window) << error;
        Device::MarkLost();  // a new context: what earlier tests made on the GPU is gone
        renderer = std::make_unique<Renderer>();
        target = std::make_unique<RenderTarget>(kScreen);
        auto body = Font::Load(kBodyFont);
        auto chinese = Font::Load(kChineseFont);
        ASSERT_TRUE(body && chinese);
        body->AddFallback(chinese);
        Label::SetDefaultFont(body);
    }

    void TearDown() override {
        Label::SetDefaultFont(nullptr);
        target.reset();
        renderer.reset();
        window.reset();
    }

    /// Steps the world, clears to `background` and paints the pages.
    Image Paint(Color background = Color::Black()) {
        Step();
        renderer->BeginFrame(kScreen);
        CameraView clearView;
        clearView.screenSize = kScreen;
        ViewSettings clear;
        clear.clear = ClearMode::SolidColor;
        clear.clearColor = background;
        DrawList nothing;
        renderer->DrawView(clearView, clear, nothing, Lighting{}, target.get());
        ui().Paint(*renderer, target.get());
        target->Bind();
        return renderer->ReadPixels(kScreen);
    }

    /// The colour (0..255) at a point of the page, which at 1280 x 720 is a pixel from the screen's centre.
    static glm::ivec3 At(const Image& image, Vec2 point) {
        const int x = static_cast<int>(point.x + 640), y = kScreen.y - 1 - static_cast<int>(point.y + 360);
        const glm::u8vec4 c = image.At(x, y);
        return {c.r, c.g, c.b};
    }

    /// A sprite of a rounded panel: `fill` inside a `rim` line, corners of `radius` pixels, sliced at that radius.
    static std::shared_ptr<Sprite> PanelSprite(Color fill, Color rim, int side = 48, int radius = 14, int line = 2) {
        Image image;
        image.size = {side, side};
        image.pixels.resize(static_cast<size_t>(side) * side * 4);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Distance outside the rounded rectangle, negative inside.
                const float cx = std::clamp(x + 0.5f, float(radius), float(side - radius));
                const float cy = std::clamp(y + 0.5f, float(radius), float(side - radius));
                const float d = glm::length(Vec2(x + 0.5f - cx, y + 0.5f - cy)) - radius;
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                const float rimWeight = std::clamp(d + line + 0.5f, 0.0f, 1.0f);
                const Color c = math::Lerp(fill, rim, rimWeight);
                uint8_t* out = &image.pixels[(static_cast<size_t>(y) * side + x) * 4];
                out[0] = static_cast<uint8_t>(c.r * 255);
                out[1] = static_cast<uint8_t>(c.g * 255);
                out[2] = static_cast<uint8_t>(c.b * 255);
                out[3] = static_cast<uint8_t>(coverage * c.a * 255);
            }
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "panel";
        sprite->texture = Texture::FromImage(std::move(image), {.srgb = false, .mipmaps = false});
        const float border = static_cast<float>(radius + 2);
        sprite->cut = {{0, 0, 1, 1}, {float(side), float(side)}, {border, border, border, border}};
        return sprite;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> target;
};

}  // namespace mortwake::testing
