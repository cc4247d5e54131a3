/*
 * Turns sorted draw lists into GL calls. A frame starts with BeginFrame; DrawShadowMap fills the
 * shadow map before the views that read it, and DrawView then clears, draws the sky, submits each
 * item and runs the post effects. Submit compares each item with the cached GL state and sends the
 * differences, so code here that calls GL directly must also correct the cache or set it to a
 * value that matches nothing. Every GL name belongs to one device generation and is made again
 * when that moves on.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace mortwake {
namespace {

constexpr int kWhiteUnit = 0;  ///< Unset samplers read unit 0, which holds white.
constexpr int kLightmapUnit = 1;
constexpr int kShadowUnit = 2;
// Material textures count up from here, so they leave the three units before it alone.
constexpr int kFirstMaterialUnit = 3;
/// Texels a side of the shadow map; software rasterising makes a larger one dear.
constexpr int kShadowSize = 1024;
/// The shader keyword of draws under the key light's shadow map; other draws leave its work out.
constexpr const char* kShadowKeyword = "SHADOW_MAP";

float ToLinear(float component) {
    // Raises to the power 2.2, so 0.5 becomes about 0.22. The maximum keeps a negative component
    // from giving NaN.
    return std::pow(std::max(component, 0.0f), 2.2f);
}

Vec3 ToLinear(const Color& color, float intensity = 1) {
    return Vec3(ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)) * intensity;
}

// Sends as many components as the shader declares, so callers can pass any value as a Vec4. The
// program must already be in use, since glUniform acts on the current one; other types, samplers
// among them, are ignored.
void SetUniform(const Shader::Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(uniform.location, static_cast<int>(value.x)); break;
        default: break;
    }
}

/// Binds after making the GL name, since making it uses a texture unit of its own.
void BindTexture(int unit, Texture& texture) {
    unsigned handle = texture.Handle();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle);
}

bool IsSampler(unsigned type) {
    return type == GL_SAMPLER_2D;
}

}  // namespace

/// GL state as last sent, so that a draw sends only what changed.
struct Graphics::Cache {
    unsigned program = 0;
    const Material* material = nullptr;
    unsigned materialVersion = 0;
    // In the state fields -1 means unknown: it equals no real value, so the next draw sends that
    // state.
    int blend = -1;
    int depthWrite = -1;
    int depthTest = -1;
    int cull = -1;
    int stencil = -1;
    int stencilRef = -1;
    int colorWrite = -1;
    /// Whether the view's uniforms were last sent for a draw in a space of its own (a model inside a page).
    int ownSpace = -1;
    bool scissor = false;
    std::shared_ptr<Mesh> fullScreen;
    std::unique_ptr<RenderTarget> effectTargets[2];
    unsigned shadowFramebuffer = 0;
    unsigned shadowDepth = 0;
    // The device generation the two shadow names were made in. Device counts from 1, so 0 means
    // they have not been made yet.
    unsigned shadowGeneration = 0;
};

Graphics::Graphics() : cache_(std::make_unique<Cache>()) {
    // Graphics are made for a new context, where the names of any earlier one mean nothing.
    Device::MarkLost();
    Device::SetReady(true);
    auto triangle = std::make_shared<Mesh>();
    // One triangle over the whole clip box, which spares the diagonal seam of two.
    triangle->positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    // The corners reach past the screen so that the visible part gets 0..1: halfway from x = -1 to
    // x = 3 is the right edge, where u is 1.
    triangle->uvs = {{0, 0}, {0, 2}, {2, 0}};
    triangle->indices = {0, 1, 2};
    triangle->MarkChanged();
    cache_->fullScreen = triangle;
}

Graphics::~Graphics() {
    // With the window already closed there is no context to free names in.
    if (!Window::Current()) Device::SetReady(false);
    // Names from an earlier generation are left alone, since the same numbers may now belong to
    // other objects.
    if (Device::Ready() && cache_->shadowGeneration == Device::Generation() && cache_->shadowFramebuffer) {
        glDeleteFramebuffers(1, &cache_->shadowFramebuffer);
        glDeleteTextures(1, &cache_->shadowDepth);
    }
    // The effect targets and the triangle go while Ready still tells the truth about the context;
    // lowering the flag first would change what they see when they are destroyed.
    cache_.reset();
    // GPU objects that outlive this (cached textures, shaders) must not call GL once the context may be gone.
    Device::SetReady(false);
}

void Graphics::OnDeviceLost() {
    Device::MarkLost();
    // A new context starts with GL's defaults, so nothing remembered about the old one may
    // suppress a call.
    cache_->program = 0;
    cache_->material = nullptr;
    cache_->blend = cache_->depthWrite = cache_->depthTest = cache_->cull = -1;
    cache_->stencil = cache_->stencilRef = cache_->colorWrite = -1;
}

// Call it before the frame's views and shadow map: it sets the time and screen size they use and
// restarts the statistics.
void Graphics::BeginFrame(Vec2i screenSize, float time) {
    screenSize_ = screenSize;
    time_ = time;
    stats_ = {};
    // State outside the cache that never changes; sent each frame because a lost context forgets it.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    // Stays bound for the frame, because samplers without a picture are pointed at this unit.
    BindTexture(kWhiteUnit, *Texture::White());
    cache_->program = 0;
    cache_->material = nullptr;
    cache_->blend = cache_->depthWrite = cache_->depthTest = cache_->cull = -1;
    cache_->stencil = cache_->stencilRef = cache_->colorWrite = -1;
    RenderTarget::BindScreen(screenSize);
}

Image Graphics::ReadPixels(Vec2i size) const {
    return RenderTarget::ReadPixels(size);
}

void Graphics::Clear(const ViewSettings& settings) {
    GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // Sky clears the colour too, so the clear colour shows if the sky shader cannot be used.
    if (settings.clear == ClearMode::SolidColor || settings.clear == ClearMode::Sky) {
        const Color& c = settings.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // Returns before the masks are touched, so the cache still describes them.
    if (settings.clear == ClearMode::Nothing) return;
    // glClear obeys the write masks, and the last draw may have left depth or colour writing off.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Matches the masks just set, so the next draw does not trust older values.
    cache_->depthWrite = 1;
    cache_->colorWrite = 1;
    glClear(bits);
}

// Draws one camera into the target, or into the screen when target is null. It sorts the caller's
// list in place.
void Graphics::DrawView(const CameraView& view, const ViewSettings& settings, DrawList& list, const Lighting& lighting,
                        RenderTarget* target) {
    ++stats_.views;
    // Camera, light and fog uniforms are sent when a program is first used in a view.
    cache_->program = 0;
    cache_->material = nullptr;
    ViewportRect pixels = view.PixelRect();
    bool effects = false;
    // Disabled effects do not count; with none enabled the camera draws straight to its
    // destination.
    for (const PostEffect& effect : settings.postEffects) effects |= effect.enabled;

    // With post effects the camera draws into a picture of its own size first.
    CameraView drawn = view;
    RenderTarget* into = target;
    if (effects) {
        // At least one pixel a side, since a rectangle narrower than a pixel would truncate to 0.
        Vec2i size(std::max(1, static_cast<int>(pixels.width)), std::max(1, static_cast<int>(pixels.height)));
        auto& first = cache_->effectTargets[0];
        if (!first) first = std::make_unique<RenderTarget>(size);
        // The picture is shared by all views with effects and takes the size of the one being
        // drawn.
        first->Resize(size);
        into = first.get();
        drawn.viewport = {0, 0, 1, 1};
        // Keeps the aspect: the left half of a 1280 by 720 screen becomes a 640 by 720 picture,
        // filled by the full viewport.
        drawn.screenSize = size;
    }
    ViewportRect area = drawn.PixelRect();
    unsigned below = target ? target->Framebuffer() : 0;  // What the camera draws over.
    if (into) {
        into->Bind();
    } else {
        RenderTarget::BindScreen(screenSize_);
    }
    if (effects && (settings.clear == ClearMode::DepthOnly || settings.clear == ClearMode::Nothing)) {
        // A camera that draws over others (the interface) applies its effects to the whole picture so far.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, below);
        // Copies just the camera's rectangle, which lands at 0, 0 in the picture.
        glBlitFramebuffer(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                          static_cast<int>(pixels.x + pixels.width), static_cast<int>(pixels.y + pixels.height), 0, 0,
                          into->Size().x, into->Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The blit needed the destination as read framebuffer; binding again makes the picture the
        // one in use.
        into->Bind();
    }
    glViewport(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
               static_cast<int>(area.height));
    // The viewport does not limit glClear but the scissor does, so without it a camera with a
    // small rectangle would clear the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
              static_cast<int>(area.height));
    // A camera with a fog of its own sees the scene's light through it.
    Lighting ownFogLighting;
    if (settings.ownFog) {
        // A copy, so that the other cameras keep the scene's fog.
        ownFogLighting = lighting;
        ownFogLighting.fog = *settings.ownFog;
    }
    const Lighting& lit = settings.ownFog ? ownFogLighting : lighting;
    // Has to come after the target and scissor are set, and before the sky, which would otherwise
    // be wiped.
    Clear(settings);
    if (settings.clear == ClearMode::Sky) DrawSky(drawn, lit);

    list.Sort(drawn.position, drawn.Forward());
    // Kept for Submit, which uses it for items without a matrix of their own.
    viewProjection_ = drawn.ViewProjection();
    // The camera's own fog decides by its own switch and ignores settings.fog; the scene's fog
    // needs both switches on.
    bool fog = settings.ownFog ? settings.ownFog->enabled : settings.fog && lighting.fog.enabled;
    for (const DrawItem& item : list.Items()) {
        if (item.scissor) {
            const ViewportRect& s = *item.scissor;
            glScissor(static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.width),
                      static_cast<int>(s.height));
            cache_->scissor = true;
        } else if (cache_->scissor) {
            // The item before had its own rectangle, so the camera's is put back once; a run of
            // unclipped items then sends nothing.
            glScissor(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                      static_cast<int>(area.height));
            cache_->scissor = false;
        }
        Submit(item, drawn, fog, lit);
    }
    // Left on, it would clip the effect passes and the clears and copies of later views.
    glDisable(GL_SCISSOR_TEST);
    cache_->scissor = false;

    if (effects) ApplyEffects(settings.postEffects, *into, target, pixels);
}

// Fills the view with the sky before any item. It writes no depth, so everything drawn later can
// cover it.
void Graphics::DrawSky(const CameraView& view, const Lighting& lighting) {
    const std::shared_ptr<Shader>& sky = Shader::Find("Sky");
    // Without a usable sky shader the cleared colour stays as the background.
    if (sky->IsFallback() || !sky->Program()) return;
    glUseProgram(sky->Program());
    cache_->program = sky->Program();
    cache_->material = nullptr;
    auto set = [&](const char* name, const Color& color) {
        if (const Shader::Uniform* uniform = sky->FindUniform(name)) SetUniform(*uniform, color.ToVec4());
    };
    const SkySettings& settings = lighting.sky;
    set("u_SkyTop", settings.top);
    set("u_SkyHorizon", settings.horizon);
    set("u_SkyBottom", settings.bottom);
    set("u_SkyTint", settings.tint);
    if (const Shader::Uniform* uniform = sky->FindUniform("u_InverseViewProjection")) {
        // Takes a clip position back to the world, which lets the shader find the view direction
        // at each pixel.
        Mat4 inverse = glm::inverse(view.ViewProjection());
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(inverse));
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // These were changed behind the cache's back, so the first item must send its own.
    cache_->depthTest = cache_->depthWrite = cache_->blend = cache_->cull = -1;
    if (cache_->fullScreen->Bind()) {
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
    // Submit sets only the depth function and relies on the test itself being on.
    glEnable(GL_DEPTH_TEST);
}

// Draws one item in steps that depend on each other: choose the shader, set the fixed state, then
// the uniforms of the view, the material and the draw. A new program forgets the cached material,
// so the later steps send everything to it.
void Graphics::Submit(const DrawItem& item, const CameraView& view, bool fog, const Lighting& lighting) {
    if (!item.mesh || !item.mesh->Bind()) return;
    const Material* material = item.material ? item.material : Material::Fallback().get();
    Shader* shader = material->GetShader().get();
    if (!shader->Program()) {
        // Both are replaced together, so that the values sent belong to the shader that draws.
        shader = Shader::Fallback().get();
        material = Material::Fallback().get();
    }
    // The generation check keeps a draw from binding a shadow texture that was made in a lost
    // context or not made at all.
    const bool shadows = lighting.shadowMap && item.receiveShadows && cache_->shadowGeneration == Device::Generation();
    if (shadows) shader = &shader->WithKeyword(kShadowKeyword);
    // Read after the keyword is applied, so the state is that of the shader that will really draw.
    const RenderState& state = shader->State();

    // Fixed-function state.
    if (cache_->blend != static_cast<int>(state.blend)) {
        cache_->blend = static_cast<int>(state.blend);
        if (state.blend == Blend::Off) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            switch (state.blend) {
                case Blend::Alpha:
                    // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5
                    // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case Blend::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
                // Scales what is already there by the source colour: 0.5 halves it and white
                // leaves it unchanged.
                case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
                case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
                case Blend::Off: break;
            }
        }
    }
    if (cache_->depthWrite != static_cast<int>(state.depthWrite)) {
        cache_->depthWrite = state.depthWrite;
        glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    }
    if (cache_->depthTest != static_cast<int>(state.depthTest)) {
        cache_->depthTest = static_cast<int>(state.depthTest);
        glDepthFunc(state.depthTest == DepthTest::Always ? GL_ALWAYS
                    : state.depthTest == DepthTest::Less ? GL_LESS
                                                         : GL_LEQUAL);
    }
    // A mirroring model matrix turns the winding round.
    bool mirrored = glm::determinant(Mat4(item.model)) < 0;
    // Packs both facts into one number, so either one changing sends the state: a cull value of 1
    // gives 2 plain and 3 mirrored.
    int cull = static_cast<int>(state.cull) * 2 + mirrored;
    if (cache_->cull != cull) {
        cache_->cull = cull;
        if (state.cull == Cull::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(state.cull == Cull::Back ? GL_BACK : GL_FRONT);
        }
        // Front faces wind clockwise; the flip keeps a mirrored model from showing its inside.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    int stencil = static_cast<int>(item.stencil);
    if (cache_->stencil != stencil || cache_->stencilRef != item.stencilRef) {
        cache_->stencil = stencil;
        cache_->stencilRef = item.stencilRef;
        if (item.stencil == StencilMode::Off) {
            glDisable(GL_STENCIL_TEST);
        } else {
            glEnable(GL_STENCIL_TEST);
            glStencilMask(0xff);
            if (item.stencil == StencilMode::Write) {
                // Passes everywhere, and the reference is stored where the depth test passes as
                // well.
                glStencilFunc(GL_ALWAYS, item.stencilRef, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            } else {
                // For a nested mask with reference 1, Increment leaves 2 where both masks cover,
                // and children then test against 2. Decrement with reference 2 brings those pixels
                // back to 1.
                glStencilFunc(GL_EQUAL, item.stencilRef, 0xff);
                GLenum pass = GL_KEEP;
                if (item.stencil == StencilMode::Increment) pass = GL_INCR;
                if (item.stencil == StencilMode::Decrement) pass = GL_DECR;
                glStencilOp(GL_KEEP, GL_KEEP, pass);
            }
        }
    }
    if (cache_->colorWrite != static_cast<int>(item.colorWrite)) {
        cache_->colorWrite = item.colorWrite;
        GLboolean on = item.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(on, on, on, on);
    }

    // The program and what is the same for every draw of this view.
    Mat4 viewProjection = item.viewProjection ? *item.viewProjection : viewProjection_;
    // A draw in a space of its own, such as a model inside a page, is not in the world the fog and the lamps are
    // measured in: it gets the key light and the ambient alone.
    const int ownSpace = item.viewProjection ? 1 : 0;
    // The space is compared too, because the same program needs other fog and lamp values inside a
    // page than in the world.
    bool programChanged = cache_->program != shader->Program() || cache_->ownSpace != ownSpace;
    if (programChanged) {
        cache_->program = shader->Program();
        cache_->ownSpace = ownSpace;
        // Uniform values belong to a program, so the new one may not hold this material's.
        cache_->material = nullptr;
        glUseProgram(cache_->program);
        auto vector = [&](const char* name, const Vec4& value) {
            if (const Shader::Uniform* uniform = shader->FindUniform(name)) SetUniform(*uniform, value);
        };
        vector("u_CameraPosition", Vec4(view.position, 0));
        vector("u_Time", Vec4(time_));
        vector("u_Ambient", Vec4(ToLinear(lighting.ambient), 0));
        const auto& sun = lighting.directional;
        // Negated, so the shader gets the direction towards the light.
        vector("u_LightDirection", Vec4(-math::Normalize(sun.direction), 0));
        // Without a key light the colour is black, so the shader needs no switch for it.
        vector("u_LightColor", Vec4(lighting.hasDirectional ? ToLinear(sun.color, sun.intensity) : Vec3(0), 0));
        vector("u_FogColor", Vec4(ToLinear(lighting.fog.color), 0));
        // Keeps the fog from having no length: start 10 with end 10 is sent as 10 and 10.01.
        vector("u_Fog", Vec4(lighting.fog.start, std::max(lighting.fog.end, lighting.fog.start + 0.01f),
                             fog && !ownSpace ? 1 : 0, 0));
        // Lamps past the maximum are dropped in list order, which also keeps the loop inside the
        // two arrays.
        int count = ownSpace ? 0 : std::min<int>(static_cast<int>(lighting.points.size()), Lighting::kMaxPointLights);
        Vec4 positions[Lighting::kMaxPointLights];
        Vec4 colors[Lighting::kMaxPointLights];
        for (int i = 0; i < count; ++i) {
            const auto& point = lighting.points[i];
            positions[i] = Vec4(point.position, std::max(point.range, 0.01f));
            colors[i] = Vec4(ToLinear(point.color, point.intensity), 0);
        }
        if (const Shader::Uniform* uniform = shader->FindUniform("u_PointPosition")) {
            glUniform4fv(uniform->location, count, glm::value_ptr(positions[0]));
        }
        if (const Shader::Uniform* uniform = shader->FindUniform("u_PointColor")) {
            glUniform4fv(uniform->location, count, glm::value_ptr(colors[0]));
        }
        // All four components hold the count, so it arrives whether the shader declares an int or
        // a float.
        vector("u_PointCount", Vec4(static_cast<float>(count)));
    }
    // Sent with every draw, since items with matrices of their own can sit between others.
    if (const Shader::Uniform* uniform = shader->FindUniform("u_ViewProjection")) {
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(viewProjection));
    }

    // The material's values, and its shader's defaults for those it leaves out.
    if (cache_->material != material || cache_->materialVersion != material->Version()) {
        cache_->material = material;
        // The version lets a material changed between two draws be sent again although the pointer
        // is the same.
        cache_->materialVersion = material->Version();
        for (const auto& [name, value] : shader->Defaults()) {
            // The material's own value follows below.
            if (material->HasProperty(name)) continue;
            if (const Shader::Uniform* uniform = shader->FindUniform(name)) SetUniform(*uniform, value);
        }
        // A picture the material leaves out reads white, not what the material before it bound.
        for (const auto& [name, uniform] : shader->Uniforms()) {
            // Samplers named u_ are the engine's own; the light map and shadow map are set further
            // down.
            if (IsSampler(uniform.type) && !name.starts_with("u_") && !material->GetTexture(name)) {
                glUniform1i(uniform.location, kWhiteUnit);
            }
        }
        int unit = kFirstMaterialUnit;
        for (const auto& [name, value] : material->Values()) {
            const Shader::Uniform* uniform = shader->FindUniform(name);
            if (!uniform) continue;
            if (const float* number = std::get_if<float>(&value)) {
                SetUniform(*uniform, Vec4(*number));
            } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
                SetUniform(*uniform, *vector);
            } else if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) {
                // An empty texture takes no unit, and its sampler keeps the white set above.
                if (!IsSampler(uniform->type) || !*texture) continue;
                BindTexture(unit, **texture);
                // The first picture takes unit 3, the next 4, and so on; the unit moves on only
                // when a picture was bound.
                glUniform1i(uniform->location, unit++);
            }
        }
    }

    // What differs with each draw.
    if (const Shader::Uniform* uniform = shader->FindUniform("u_Model")) {
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(item.model));
    }
    if (const Shader::Uniform* uniform = shader->FindUniform("u_Tint")) SetUniform(*uniform, item.tint.ToVec4());
    if (const Shader::Uniform* uniform = shader->FindUniform("u_Lightmap")) {
        // An index of -1, one past the end or an empty slot all count as no light map; white is
        // bound and u_LightmapOn gets 0.
        bool has = item.lightmapIndex >= 0 && item.lightmapIndex < static_cast<int>(lighting.lightmaps.size()) &&
                   lighting.lightmaps[item.lightmapIndex];
        BindTexture(kLightmapUnit, has ? *lighting.lightmaps[item.lightmapIndex] : *Texture::White());
        glUniform1i(uniform->location, kLightmapUnit);
        if (const Shader::Uniform* st = shader->FindUniform("u_LightmapScaleOffset")) {
            SetUniform(*st, item.lightmapScaleOffset);
        }
        if (const Shader::Uniform* on = shader->FindUniform("u_LightmapOn")) SetUniform(*on, Vec4(has ? 1.0f : 0.0f));
    }

    if (const Shader::Uniform* uniform = shader->FindUniform("u_ShadowMap")) {
        // Fetched before the unit is chosen, because making a texture's name can change the active
        // unit.
        unsigned handle = shadows ? cache_->shadowDepth : Texture::White()->Handle();
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, handle);
        glUniform1i(uniform->location, kShadowUnit);
        if (const Shader::Uniform* on = shader->FindUniform("u_ShadowOn")) SetUniform(*on, Vec4(shadows ? 1.0f : 0.0f));
        if (const Shader::Uniform* matrix = shader->FindUniform("u_ShadowMatrix")) {
            glUniformMatrix4fv(matrix->location, 1, GL_FALSE, glm::value_ptr(lighting.shadowMatrix));
        }
    }

    // An index past the end draws the last part: 5 on a mesh of two parts draws part 1.
    SubMesh part = item.mesh->GetSubMesh(std::min<size_t>(item.subMesh, item.mesh->SubMeshCount() - 1));
    // GL wants the start in bytes: an indexStart of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(part.indexStart) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(part.indexCount / 3);
}

// Draws the casters' depth as the light sees them and returns the world-to-light matrix, which
// Submit expects as lighting.shadowMatrix. It covers a square of 2 * radius a side around the
// focus. The shadow framebuffer stays bound afterwards; DrawView binds its own target.
Mat4 Graphics::DrawShadowMap(const Vec3& lightDirection, const Vec3& focus, float radius, const DrawList& casters) {
    Cache& cache = *cache_;
    // Made on first use and again after a lost context; the old names are forgotten, not deleted,
    // since they went with that context.
    if (cache.shadowGeneration != Device::Generation()) {
        cache.shadowGeneration = Device::Generation();
        glGenTextures(1, &cache.shadowDepth);
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, cache.shadowDepth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Depth read as a number, compared in the shader.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &cache.shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, cache.shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, cache.shadowDepth, 0);
        GLenum none = GL_NONE;
        // There is no colour attachment, so colour output is turned off for this framebuffer.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) log::Error("shadow map is incomplete");
    }
    Vec3 direction = math::Normalize(lightDirection);
    // A zero direction cannot be looked along, so the light then shines straight down.
    if (direction == Vec3(0)) direction = Vec3(0, -1, 0);
    // lookAt needs an up vector that is not parallel to the view, which a light from nearly
    // overhead would make of the usual one.
    Vec3 up = std::abs(direction.y) > 0.99f ? math::kForward : math::kUp;
    // The eye stands two radii back and the depth spans four, so the focus is in the middle:
    // radius 20 puts the eye 40 metres away and records casters up to 40 metres either side of the
    // focus.
    Vec3 eye = focus - direction * radius * 2.0f;
    Mat4 view = glm::lookAtLH(eye, focus, up);
    Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4);
    Mat4 matrix = projection * view;

    glBindFramebuffer(GL_FRAMEBUFFER, cache.shadowFramebuffer);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // With culling off, thin and open meshes cast a shadow whichever way they face.
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    // The calls above bypassed the cache, so the next item has to send these states again.
    cache.blend = cache.depthWrite = cache.depthTest = cache.cull = cache.stencil = -1;
    cache.material = nullptr;
    const std::shared_ptr<Shader>& caster = Shader::Find("ShadowCaster");
    // Without the caster shader the map keeps just its cleared depth, and the matrix is still
    // returned.
    if (unsigned program = caster->Program(); program && !caster->IsFallback()) {
        glUseProgram(program);
        cache.program = program;
        int model = caster->Location("u_Model");
        if (int location = caster->Location("u_ViewProjection"); location >= 0) {
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
        }
        for (const DrawItem& item : casters.Items()) {
            if (!item.mesh || !item.mesh->Bind()) continue;
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
            SubMesh part = item.mesh->GetSubMesh(std::min<size_t>(item.subMesh, item.mesh->SubMeshCount() - 1));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(part.indexStart) * sizeof(uint32_t)));
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(part.indexCount / 3);
        }
    }
    // The offset is not part of the cached state, so it has to be turned off here or later draws
    // would be shifted in depth.
    glDisable(GL_POLYGON_OFFSET_FILL);
    return matrix;
}

// Draws the source through the shader over the current viewport. The caller chooses the target,
// turns off depth testing, blending and culling, and sets the shader's other values first.
void Graphics::FullScreen(Shader& shader, Texture& source) {
    glUseProgram(shader.Program());
    cache_->program = shader.Program();
    // The first material unit now holds the source, so the next item must bind its textures again.
    cache_->material = nullptr;
    BindTexture(kFirstMaterialUnit, source);
    if (const Shader::Uniform* uniform = shader.FindUniform("u_Source"))
        glUniform1i(uniform->location, kFirstMaterialUnit);
    if (const Shader::Uniform* uniform = shader.FindUniform("u_Time")) SetUniform(*uniform, Vec4(time_));
    if (const Shader::Uniform* uniform = shader.FindUniform("u_SourceSize")) {
        SetUniform(*uniform, Vec4(source.Size().x, source.Size().y, 0, 0));
    }
    if (cache_->fullScreen->Bind()) {
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
}

// Runs the enabled effects in order, passing the picture back and forth between the source and a
// spare, and lets the last pass write into the camera's rectangle of the destination. The source's
// contents may be overwritten on the way.
void Graphics::ApplyEffects(const std::vector<PostEffect>& effects, RenderTarget& source, RenderTarget* destination,
                            const ViewportRect& pixels) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    cache_->blend = cache_->depthWrite = cache_->depthTest = cache_->cull = cache_->stencil = cache_->colorWrite = -1;

    // Every pass of every effect, as a list, so that the last one goes to the destination.
    struct Pass {
        Shader* shader;
        const PostEffect* effect;
        int index;
    };
    std::vector<Pass> passes;
    for (const PostEffect& effect : effects) {
        if (!effect.enabled) continue;
        const std::shared_ptr<Shader>& shader = Shader::Find("PostEffects/" + effect.kind);
        if (shader->IsFallback() || !shader->Program()) continue;  // Find has said why.
        // An effect of several passes is listed once for each; the shader learns which one it is
        // from u_Pass.
        for (int i = 0; i < shader->State().passes; ++i) passes.push_back({shader.get(), &effect, i});
    }
    // A null shader stands for the plain copy. Without this entry the camera's picture would stay
    // off screen when no effect shader can be used.
    if (passes.empty()) passes.push_back({nullptr, nullptr, 0});  // Still copy the picture through.

    auto& spare = cache_->effectTargets[1];
    if (!spare) spare = std::make_unique<RenderTarget>(source.Size());
    spare->Resize(source.Size());
    // Three passes go source to spare, spare to source, source to destination; a single pass goes
    // straight from source to destination.
    RenderTarget* read = &source;
    RenderTarget* write = spare.get();
    for (size_t i = 0; i < passes.size(); ++i) {
        bool last = i + 1 == passes.size();
        if (last) {
            if (destination) {
                destination->Bind();
            } else {
                RenderTarget::BindScreen(screenSize_);
            }
            // The destination may be larger than the picture, so the last pass is confined to the
            // camera's rectangle.
            glViewport(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                       static_cast<int>(pixels.height));
        } else {
            write->Bind();
        }
        Shader* shader = passes[i].shader ? passes[i].shader : Shader::Find("PostEffects/Copy").get();
        if (!shader->Program()) continue;
        glUseProgram(shader->Program());
        // Defaults go first and the effect's values over them. A program keeps its uniforms
        // between uses, so a value left out would otherwise be the one an earlier effect set.
        for (const auto& [name, value] : shader->Defaults()) {
            if (const Shader::Uniform* uniform = shader->FindUniform(name)) SetUniform(*uniform, value);
        }
        if (passes[i].effect) {
            for (const auto& [name, value] : passes[i].effect->floats) {
                if (const Shader::Uniform* uniform = shader->FindUniform(name)) SetUniform(*uniform, Vec4(value));
            }
            for (const auto& [name, value] : passes[i].effect->colors) {
                if (const Shader::Uniform* uniform = shader->FindUniform(name)) SetUniform(*uniform, value.ToVec4());
            }
        }
        if (const Shader::Uniform* uniform = shader->FindUniform("u_Pass")) {
            SetUniform(*uniform, Vec4(static_cast<float>(passes[i].index)));
        }
        FullScreen(*shader, *read->Color());
        // What was just written is what the next pass reads; a pass must not read the picture it
        // draws into.
        std::swap(read, write);
    }
    // Needed by the next view, as Submit does not turn the test on itself.
    glEnable(GL_DEPTH_TEST);
}

}  // namespace mortwake
