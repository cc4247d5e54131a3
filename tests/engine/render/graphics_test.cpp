/*
 * Draws small scenes through the real graphics path and checks the pixels that come back. The
 * fixture holds the view, settings, lighting and target; a test changes those members, fills a
 * draw list and calls Draw, or drives BeginFrame and DrawView itself when it needs two views. Draw
 * items point to meshes and materials without owning them, so both must outlive the draw, and a
 * change to a material shows in the next draw without adding the item again. Other tests look at
 * how shaders are found, compiled and replaced by the fallback.
 */
#include "engine/render/graphics.h"

#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace mortwake {
namespace {

using GraphicsTest = RenderTest;

// Unlit output does not depend on the scene's lights, so tests can compare exact colours. The
// caller must hold the returned pointer for as long as a draw list refers to the material.
std::shared_ptr<Material> UnlitColor(const Color& color) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    material->SetColor("_Color", color);
    return material;
}

TEST_F(GraphicsTest, ClearsAndDrawsAnUnlitBoxInTheMiddle) {
    auto box = Mesh::Box(Vec3(1));
    auto red = UnlitColor(Color(1, 0, 0));
    // Stops here if the shader is missing, since the fallback would also draw a box and the colour
    // failures below would hide the cause.
    ASSERT_FALSE(red->GetShader()->IsFallback());
    settings_.clearColor = Color(0, 0, 1);
    DrawList list;
    list.Add({.mesh = box.get(), .material = red.get()});
    Image image = Draw(list);
    ExpectColor(image, 32, 32, {255, 0, 0});
    ExpectColor(image, 2, 2, {0, 0, 255});
    EXPECT_EQ(graphics_->Stats().drawCalls, 1);
    // Six faces of two triangles each.
    EXPECT_EQ(graphics_->Stats().triangles, 12);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// An item with its own viewProjection skips the camera. With the identity there, the model matrix
// maps straight into clip space, which runs from -1 to 1, so a quad of side 1 needs a scale of 2
// to fill the view.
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
    // Passes only where the stencil already holds 1, so the mask has to be drawn before it. Both
    // items have queue 3000, which means the queue alone does not put them in order. The mask is 1
    // wide and centred on x = 0.5, so it covers clip x from 0 to 1.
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
    // The scissor counts y from the bottom but image rows count from the top, so row 56 is near
    // the lower edge and inside the 16 pixels, while x = 24 is beyond them.
    ExpectColor(image, 8, 56, {0, 255, 0}, "inside the scissor");
    ExpectColor(image, 24, 56, {0, 0, 0}, "outside the scissor");
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST_F(GraphicsTest, EveryShaderFileCompiles) {
    std::string root = Shader::Folders().at(0) + "/Shaders/";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // A shader's name is its path below the Shaders folder without the extension, so
        // PostEffects/RadialBlur.glsl is looked up as PostEffects/RadialBlur.
        std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
        if (entry.path().extension() != ".glsl") continue;  // .glsli files are pasted into others.
        std::shared_ptr<Shader> shader = Shader::Find(name);
        EXPECT_FALSE(shader->IsFallback()) << name;
        EXPECT_NE(shader->Program(), 0u) << name;
        ++count;
    }
    // Keeps the test from passing with nothing checked when the folder is wrong or nearly empty.
    // Raise the bound as shaders are added, but it need not be exact.
    EXPECT_GE(count, 15);
}

// Shared stages and render state live in .glsli files that several shaders paste.
TEST_F(GraphicsTest, RenderStateAndDefaultsComeThroughIncludes) {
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
        // Ends the test at the first missing shader, because the state and defaults of a fallback
        // would only add misleading failures.
        ASSERT_FALSE(shader->IsFallback()) << c.name;
        EXPECT_EQ(c.blend, shader->State().blend) << c.name;
        EXPECT_EQ(c.queue, shader->State().queue) << c.name;
        EXPECT_EQ(c.depthWrite, shader->State().depthWrite) << c.name;
        EXPECT_EQ(c.cull, shader->State().cull) << c.name;
        // The first two numbers scale the texture coordinates and the last two shift them, so (1,
        // 1, 0, 0) leaves them as they are.
        EXPECT_EQ(Vec4(1, 1, 0, 0), shader->Defaults().at("_MainTex_ST")) << c.name;
    }
    EXPECT_EQ(2, Shader::Find("PostEffects/RadialBlur")->State().passes);
}

TEST_F(GraphicsTest, DissolveEatsTheSurfaceAndRadialBlurSoftensEdges) {
    auto box = Mesh::Box(Vec3(1));
    auto material = std::make_shared<Material>(Shader::Find("Dissolve"));
    // One even grey makes the whole surface dissolve at the same amount: nothing is gone at 0, and
    // 0.9 is above the grey everywhere, so no part of the box is left.
    material->SetTexture("_DissolveTex", Texture::FromImage(Image::Filled({4, 4}, Color(0.5f, 0.5f, 0.5f))));
    DrawList list;
    list.Add({.mesh = box.get(), .material = material.get()});
    material->SetFloat("_DissolveAmount", 0);
    EXPECT_GT(Draw(list).At(32, 32).r, 40);
    material->SetFloat("_DissolveAmount", 0.9f);
    ExpectColor(Draw(list), 32, 32, {0, 0, 0}, "all gone");

    // A white box on black: just outside its edge the blur brings some light.
    auto unlit = std::make_shared<Material>(Shader::Find("Unlit"));
    // The dissolved box must go first, or it would be drawn along with the white one.
    list.Clear();
    list.Add({.mesh = box.get(), .material = unlit.get()});
    Image sharp = Draw(list);
    int edge = 0;
    while (edge < kSide && sharp.At(edge, 32).r < 128) ++edge;
    // Makes sure the column two pixels left of the edge exists and that the box does not touch the
    // image's border. If no bright pixel were found, edge would stop at kSide and the next check
    // would still read inside the image.
    ASSERT_GT(edge, 2);
    EXPECT_LT(sharp.At(edge - 2, 32).r, 5);
    settings_.postEffects = {{.kind = "RadialBlur", .floats = {{"_Strength", 0.3f}}}};
    Image blurred = Draw(list);
    // The pixel was below 5 when sharp. Between 20 and 235 it is a mix of box and background,
    // which rules out both a missing blur and a box that merely grew.
    EXPECT_GT(blurred.At(edge - 2, 32).r, 20);
    EXPECT_LT(blurred.At(edge - 2, 32).r, 235);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST_F(GraphicsTest, ALightMapCarriesTheLightOfBakedScenery) {
    auto box = Mesh::Box(Vec3(1));
    // Every vertex gets the same second coordinate, the centre of the right texel in a 2 x 1 map,
    // so the whole box reads a single value and no face or edge matters.
    box->uvs2.assign(box->positions.size(), Vec2(0.75f, 0.5f));
    box->MarkChanged();
    // Left half dark, right half bright; the scale and offset pick the texel.
    Image baked = Image::Filled({2, 1}, Color(0.1f, 0.1f, 0.1f));
    // Pixels are four bytes each, so bytes 4 to 6 are the red, green and blue of the second texel;
    // its alpha stays as filled.
    baked.pixels[4] = baked.pixels[5] = baked.pixels[6] = 128;
    // Without smoothing or mipmaps the two texels cannot blend, and without sRGB decoding the
    // stored 128 is read as about 0.5.
    lighting_.lightmaps = {Texture::FromImage(baked, {.srgb = false, .mipmaps = false, .smooth = false})};
    // Black ambient light leaves the light map as the only source, which is what makes the last
    // draw nearly black.
    lighting_.ambient = Color::Black();
    auto material = std::make_shared<Material>(Shader::Find("Custom/Standard_FixGI"));
    DrawList list;
    list.Add({.mesh = box.get(), .material = material.get(), .lightmapIndex = 0});
    int bright = Draw(list).At(32, 32).r;
    // The offset is added to the coordinate after scaling: 0.75 * 1 - 0.5 = 0.25, the centre of
    // the left texel.
    list.Items()[0].lightmapScaleOffset = {1, 1, -0.5f, 0};  // Now reads the dark texel.
    int dark = Draw(list).At(32, 32).r;
    list.Items()[0].lightmapIndex = -1;  // Without a light map the key light (off here) and ambient decide.
    int none = Draw(list).At(32, 32).r;
    EXPECT_GT(bright, 200);
    EXPECT_LT(dark, bright - 60);
    EXPECT_LT(none, 10);
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// Both boxes use one program, so a texture left bound by the first draw would turn the second
// blue. The plain material sets no texture and must still come out white.
TEST_F(GraphicsTest, EachDrawSeesItsOwnMaterialAndEachViewItsOwnFog) {
    auto box = Mesh::Box(Vec3(1));
    auto pictured = std::make_shared<Material>(Shader::Find("Unlit"));
    pictured->SetTexture("_MainTex", Texture::FromImage(Image::Filled({2, 2}, Color(0, 0, 1))));
    auto plain = std::make_shared<Material>(Shader::Find("Unlit"));
    DrawList list;
    list.Add({.mesh = box.get(), .material = pictured.get(), .model = glm::translate(Mat4(1), Vec3(-1, 0, 0))});
    list.Add({.mesh = box.get(), .material = plain.get(), .model = glm::translate(Mat4(1), Vec3(1, 0, 0))});
    Image image = Draw(list);
    ExpectColor(image, 20, 32, {0, 0, 255}, "the pictured box");
    ExpectColor(image, 44, 32, {255, 255, 255}, "the plain box does not borrow its picture");

    // Two views with one program: the second has fog, the first not.
    lighting_.fog = {.enabled = true, .color = Color(0, 1, 0), .start = 0, .end = 1};
    // One BeginFrame serves both views. Fog is enabled in the shared lighting and settings_.fog
    // switches it for each view, so a fog value kept in the program from one DrawView to the next
    // would show up here.
    graphics_->BeginFrame({kSide, kSide});
    settings_.fog = false;
    graphics_->DrawView(view_, settings_, list, lighting_, target_.get());
    settings_.fog = true;
    CameraView right = view_;
    // The second view is drawn over the right half only, so the left half still holds the picture
    // of the first.
    right.viewport = {0.5f, 0, 0.5f, 1};
    graphics_->DrawView(right, settings_, list, lighting_, target_.get());
    // ReadPixels is given only a size, so the target has to be bound before the call for its
    // pixels to be read.
    target_->Bind();
    Image both = graphics_->ReadPixels({kSide, kSide});
    ExpectColor(both, 56, 32, {0, 255, 0}, "fogged in the second view");
    ExpectColor(both, 20, 32, {0, 0, 255}, "clear in the first");
}

TEST_F(GraphicsTest, ADrawInASpaceOfItsOwnIsNotFoggedByTheWorld) {
    // A model inside a page: its own projection, in the page's space, where the world's fog means nothing.
    auto box = Mesh::Box(Vec3(1));
    auto plain = std::make_shared<Material>(Shader::Find("Unlit"));
    lighting_.fog = {.enabled = true, .color = Color(0, 1, 0), .start = 0, .end = 1};
    settings_.fog = true;
    DrawList list;
    list.Add({.mesh = box.get(), .material = plain.get(), .model = glm::translate(Mat4(1), Vec3(-1, 0, 0))});
    // The matrix equals the view's own, so both boxes are projected alike and share a material.
    // Only the presence of viewProjection differs, and that alone must turn the fog off.
    list.Add({.mesh = box.get(),
              .material = plain.get(),
              .model = glm::translate(Mat4(1), Vec3(1, 0, 0)),
              .viewProjection = view_.ViewProjection()});
    Image image = Draw(list);
    ExpectColor(image, 20, 32, {0, 255, 0}, "the world's box is fogged");
    ExpectColor(image, 44, 32, {255, 255, 255}, "the page's is not, though it shares the program");
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

// FromSource reports failure with a null pointer and an error text, while Find returns a fallback
// shader that can still be drawn. The test goes through both ways with the same broken source.
TEST_F(GraphicsTest, AShaderThatDoesNotCompileIsAnErrorNamingItAndDrawsAsTheFallback) {
    std::string folder = ::testing::TempDir() + "broken_shaders/";
    std::filesystem::create_directories(folder + "Shaders");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // it is read back below.
    std::ofstream(folder + "Shaders/Broken.glsl") << "#ifdef VERTEX\nvoid main() { gl_Position = nonsense; }\n#endif\n"
                                                  << "#ifdef FRAGMENT\nvoid main() {}\n#endif\n";
    Shader::SetFolders({folder});
    std::string error;
    std::ifstream file(folder + "Shaders/Broken.glsl");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(Shader::FromSource("Broken", text, &error, "Shaders/Broken.glsl"));
    EXPECT_NE(error.find("Shaders/Broken.glsl"), std::string::npos) << error;
    std::shared_ptr<Shader> found = Shader::Find("Broken");
    // Shader folders are shared by the whole process. They are put back before the ASSERT, which
    // returns early when it fails and would leave later tests looking in the temporary folder.
    Shader::SetFolders({});
    ASSERT_TRUE(found->IsFallback());

    auto box = Mesh::Box(Vec3(1));
    Material material(found);
    DrawList list;
    list.Add({.mesh = box.get(), .material = &material});
    glm::u8vec4 pixel = Draw(list).At(32, 32);
    EXPECT_GT(pixel.r, 100) << "the fallback's magenta";
    EXPECT_GT(pixel.b, 100);
    EXPECT_LT(pixel.g, 80);
}

TEST_F(GraphicsTest, AKeywordVariantIsCompiledWithItsDefineAndKeptOnlyWhereTheTextNamesIt) {
    // The text declares neither u_ViewProjection nor u_Model; they come from the include.
    // KEYWORD_RED chooses between two fragment outputs, so each variant has a colour of its own.
    const std::string text =
        "#include \"Common.glsli\"\n"
        "#ifdef VERTEX\nlayout(location = 0) in vec3 a_Position;\n"
        "void main() { gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0)); }\n#endif\n"
        "#ifdef FRAGMENT\nout vec4 o_Color;\nvoid main() {\n"
        "#ifdef KEYWORD_RED\n    o_Color = vec4(1.0, 0.0, 0.0, 1.0);\n#else\n    o_Color = vec4(0.0, 1.0, 0.0, "
        "1.0);\n#endif\n"
        "}\n#endif\n";
    std::string error;
    std::shared_ptr<Shader> plain = Shader::FromSource("Keyworded", text, &error);
    ASSERT_TRUE(plain) << error;
    Shader& red = plain->WithKeyword("KEYWORD_RED");
    EXPECT_NE(&red, plain.get());
    EXPECT_EQ(&red, &plain->WithKeyword("KEYWORD_RED")) << "made once and kept";
    EXPECT_NE(red.Program(), plain->Program());
    // The text never mentions this keyword, so a variant would be identical. The shader returns
    // itself and no second program is compiled.
    EXPECT_EQ(&plain->WithKeyword("NAMED_NOWHERE"), plain.get());

    auto box = Mesh::Box(Vec3(1));
    Material material(plain);
    DrawList list;
    list.Add({.mesh = box.get(), .material = &material});
    // Drawn after the red variant was compiled, so this also shows that making a variant leaves
    // the plain shader unchanged.
    ExpectColor(Draw(list), 32, 32, {0, 255, 0}, "without the keyword");
}

}  // namespace
}  // namespace mortwake
