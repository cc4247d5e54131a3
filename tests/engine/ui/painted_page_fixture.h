#pragma once
// A page drawn by the real renderer into an offscreen 1280 x 720 target, for tests that read pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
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
        renderer = std::make_unique<Graphics>();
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

    /// Steps the world, clears to `background` and paints the pages on a screen of `size` pixels.
    Image Paint(Color background = Color::Black(), Vec2i size = kScreen) {
        ui().SetScreenSize(size);
        if (target->Size() != size) target->Resize(size);
        Step();
        renderer->BeginFrame(size);
        CameraView clearView;
        clearView.screenSize = size;
        ViewSettings clear;
        clear.clear = ClearMode::SolidColor;
        clear.clearColor = background;
        DrawList nothing;
        renderer->DrawView(clearView, clear, nothing, Lighting{}, target.get());
        ui().Paint(*renderer, target.get());
        target->Bind();
        return renderer->ReadPixels(size);
    }

    /// The colour (0..255) at a point of the page, which at 1280 x 720 is a pixel from the screen's centre.
    static glm::ivec3 At(const Image& image, Vec2 point) {
        const int x = static_cast<int>(point.x + 640), y = kScreen.y - 1 - static_cast<int>(point.y + 360);
        const glm::u8vec4 c = image.At(x, y);
        return {c.r, c.g, c.b};
    }

    /// How one rounded panel of a sprite sheet looks: `fill` inside a `rim` line, corners of `radius` pixels.
    struct PanelLook {
        Color fill = Color::White(), rim = Color::White();
        int side = 48, radius = 14, line = 0;
    };

    /// One texture holding a rounded panel for each look, side by side, and the sprites cut from it, each sliced
    /// at its corner radius: what a page's atlas gives it.
    static std::vector<std::shared_ptr<Sprite>> SpriteSheet(const std::vector<PanelLook>& looks) {
        constexpr int kGap = 2;
        Image sheet;
        for (const PanelLook& look : looks) {
            sheet.size.x += look.side + kGap;
            sheet.size.y = std::max(sheet.size.y, look.side);
        }
        sheet.pixels.assign(static_cast<size_t>(sheet.size.x) * sheet.size.y * 4, 0);
        std::vector<std::shared_ptr<Sprite>> sprites;
        int left = 0;
        for (const PanelLook& look : looks) {
            const int side = look.side;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    // Distance outside the rounded rectangle, negative inside.
                    const float cx = std::clamp(x + 0.5f, float(look.radius), float(side - look.radius));
                    const float cy = std::clamp(y + 0.5f, float(look.radius), float(side - look.radius));
                    const float d = glm::length(Vec2(x + 0.5f - cx, y + 0.5f - cy)) - look.radius;
                    const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                    const float rimWeight = look.line > 0 ? std::clamp(d + look.line + 0.5f, 0.0f, 1.0f) : 0.0f;
                    const Color c = math::Lerp(look.fill, look.rim, rimWeight);
                    uint8_t* out = &sheet.pixels[(static_cast<size_t>(y) * sheet.size.x + left + x) * 4];
                    out[0] = static_cast<uint8_t>(std::lround(c.r * 255));
                    out[1] = static_cast<uint8_t>(std::lround(c.g * 255));
                    out[2] = static_cast<uint8_t>(std::lround(c.b * 255));
                    out[3] = static_cast<uint8_t>(std::lround(coverage * c.a * 255));
                }
            }
            auto sprite = std::make_shared<Sprite>();
            sprite->name = "panel" + std::to_string(sprites.size());
            const float w = float(sheet.size.x), h = float(sheet.size.y);
            // Rows are laid from the picture's top; a cut's v grows from its bottom row.
            sprite->cut.uv = {left / w, 1 - side / h, side / w, side / h};
            sprite->cut.size = {float(side), float(side)};
            const float border = float(look.radius + 2);
            sprite->cut.border = {border, border, border, border};
            sprites.push_back(sprite);
            left += side + kGap;
        }
        auto texture = Texture::FromImage(std::move(sheet), {.mipmaps = false}, "sprite sheet");
        for (auto& sprite : sprites) sprite->texture = texture;
        return sprites;
    }

    /// A single rounded panel sprite on a texture of its own.
    static std::shared_ptr<Sprite> PanelSprite(Color fill, Color rim, int side = 48, int radius = 14, int line = 2) {
        return SpriteSheet({{fill, rim, side, radius, line}}).front();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> renderer;
    std::unique_ptr<RenderTarget> target;
};

}  // namespace mortwake::testing
