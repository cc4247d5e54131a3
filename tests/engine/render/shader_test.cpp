/*
 * Checks the shader files themselves: that each one builds, and that the render state and default
 * values written in them reach the Shader object. The fixture opens a window first, since
 * compiling needs a live graphics context. One test walks the resource folders, the other looks up
 * a few shaders by name.
 */
#include "engine/render/shader.h"

#include <filesystem>

#include "render_fixture.h"

namespace mortwake {
namespace {

using ShaderTest = RenderTest;

// Shared code lives in .glsli files; a slip in one of them breaks every shader that pastes it.
TEST_F(ShaderTest, EveryShaderOfTheResourcesCompiles) {
    int found = 0;
    for (const std::string& folder : Shader::Folders()) {
        std::filesystem::path shaders = std::filesystem::path(folder) / "Shaders";
        if (!std::filesystem::is_directory(shaders)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shaders)) {
            if (entry.path().extension() != ".glsl") continue;
            // The name is the path below Shaders without its extension, so
            // PostEffects/RadialBlur.glsl is found as PostEffects/RadialBlur.
            std::string name = std::filesystem::relative(entry.path(), shaders).replace_extension().generic_string();
            std::shared_ptr<Shader> shader = Shader::Find(name);
            ASSERT_TRUE(shader) << name;
            // Find can hand out a fallback instead of null, so a pointer alone does not prove that
            // the file compiled.
            EXPECT_FALSE(shader->IsFallback()) << name;
            EXPECT_NE(0u, shader->Program()) << name;
            ++found;
        }
    }
    // Without this, a wrong or empty folder would pass with nothing checked.
    EXPECT_GT(found, 10);
}

TEST_F(ShaderTest, RenderStateAndDefaultsComeThroughIncludes) {
    struct Case {
        const char* name;
        Blend blend;
        int queue;
        bool depthWrite;
        Cull cull;
    };
    for (const Case& c : {Case{"Particles", Blend::Additive, queue::kTransparent, false, Cull::Off},
                          Case{"ParticlesAlpha", Blend::Alpha, queue::kTransparent, false, Cull::Off},
                          Case{"Lines", Blend::Alpha, queue::kTransparent, false, Cull::Off},
                          Case{"Unlit", Blend::Off, queue::kGeometry, true, Cull::Back}}) {
        std::shared_ptr<Shader> shader = Shader::Find(c.name);
        ASSERT_FALSE(shader->IsFallback()) << c.name;
        EXPECT_EQ(c.blend, shader->State().blend) << c.name;
        EXPECT_EQ(c.queue, shader->State().queue) << c.name;
        EXPECT_EQ(c.depthWrite, shader->State().depthWrite) << c.name;
        EXPECT_EQ(c.cull, shader->State().cull) << c.name;
        EXPECT_EQ(Vec4(1, 1, 0, 0), shader->Defaults().at("_MainTex_ST")) << c.name;
    }
    EXPECT_EQ(2, Shader::Find("PostEffects/RadialBlur")->State().passes);
}

}  // namespace
}  // namespace mortwake
