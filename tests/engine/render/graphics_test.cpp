#include "engine/render/graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

using GraphicsTest = RenderTest;

std::shared_ptr<Material> UnlitColor(const Color& color) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetColor("_Color", color);
    return material;
}

TEST_F(GraphicsTest, ClearsAndDrawsAnUnlitBoxInTheMiddle) {
    auto box = Mesh::Box(Vec3(1));
    auto red = UnlitColor(Color(1, 0, 0));
    ASSERT_FALSE(red->GetShader()->IsFallback());
    settings_.clearColor = Color(0, 0, 1);
    DrawList list;
    list.Add({.mesh = box.get(), .material = red.get()});
    Image image = Draw(list);
    ExpectColor(image, 32, 32, {255, 0, 0});
    ExpectColor(image, 2, 2, {0, 0, 255});
    EXPECT_EQ(graphics_->Stats().drawCalls, 1);
    EXPECT_EQ(graphics_->Stats().triangles, 12);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST_F(GraphicsTest, PageDrawsHonourScissorStencilAndTheirOwnProjection) {
    auto quad = Mesh::Quad();
    auto ui = std::make_shared<Material>(Shader::Find("UI"));
    Mat4 full = glm::scale(Mat4(1), Vec3(2, 2, 1));  // The quad over the whole clip box.
    DrawList list;
    // A mask that writes only stencil over the right half, then a red page that draws only inside it.
    list.Add({.mesh = quad.get(),
              .material = ui.get(),
              .model = glm::translate(Mat4(1), Vec3(0.5f, 0, 0)) * glm::scale(Mat4(1), Vec3(1, 2, 1)),
              .queue = 3000,
              .stencil = StencilMode::Write,
              .stencilRef = 1,
              .colorWrite = false,
              .viewProjection = Mat4(1)});
    list.Add({.mesh = quad.get(),
              .material = ui.get(),
              .model = full,
              .queue = 3000,
              .tint = Color(1, 0, 0),
              .stencil = StencilMode::Test,
              .stencilRef = 1,
              .viewProjection = Mat4(1)});
    // A green page clipped to the bottom left 16 x 16 pixels.
    list.Add({.mesh = quad.get(),
              .material = ui.get(),
              .model = full,
              .queue = 3000,
              .tint = Color(0, 1, 0),
              .scissor = ViewportRect{0, 0, 16, 16},
              .viewProjection = Mat4(1)});
    Image image = Draw(list);
    ExpectColor(image, 48, 32, {255, 0, 0}, "inside the mask");
    ExpectColor(image, 20, 20, {0, 0, 0}, "outside the mask");
    ExpectColor(image, 8, 56, {0, 255, 0}, "inside the scissor");
    ExpectColor(image, 24, 56, {0, 0, 0}, "outside the scissor");
}

}  // namespace
}  // namespace mortwake
