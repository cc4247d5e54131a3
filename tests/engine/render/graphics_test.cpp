#include "engine/render/graphics.h"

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
