#pragma once
// Materials: a shader and the values of its named properties.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace mortwake {

/// A shader with values for its properties. Property names are the shader's uniform names ("_Color",
/// "_MainTex", "_DissolveAmount"). Colours are written as designers see them (sRGB); shaders turn them linear.
/// A texture property "_X" may have a "_X_ST" vector of scale (xy) and offset (zw). Renderers share one material
/// unless they ask for an instance of their own, which is a copy.
class Material {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;

    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = "");
    /// Reads a material file (JSON): {"shader": "Standard", "queue": 3000, "properties": {"_Color": "#ff8800",
    /// "_Glossiness": 0.2, "_MainTex": "Textures/Wall", "_MainTex_ST": [1, 1, 0, 0]}}. Texture paths are resource
    /// paths resolved by `loadTexture`. A damaged file is an error naming it, and the result is the fallback.
    static std::shared_ptr<Material> FromJson(
        std::string_view text, const std::string& file,
        const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture, std::string* error = nullptr);
    /// What is drawn where a material could not be had.
    static const std::shared_ptr<Material>& Fallback();

    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    /// Swaps the shader and keeps the property values; the render queue follows the new shader unless set.
    void SetShader(std::shared_ptr<Shader> shader);

    /// The material's own queue when set, otherwise the shader's.
    int RenderQueue() const;
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int queue) { queue_ = queue; }
    bool Transparent() const { return RenderQueue() >= queue::kFirstTransparent; }

    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, const Color& value);
    void SetVector(const std::string& name, const Vec4& value);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    /// Sets the offset of a texture's coordinates, kept in "<name>_ST".zw.
    void SetTextureOffset(const std::string& name, const Vec2& offset);

    bool HasProperty(const std::string& name) const { return values_.contains(name); }
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;
    Vec4 GetVector(const std::string& name, const Vec4& fallback = Vec4(0)) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    Vec2 GetTextureOffset(const std::string& name) const;

    /// Takes every property value of `other`, keeping this one's shader.
    void CopyPropertiesFrom(const Material& other);
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

    /// Changes whenever a value or the shader changes, for batching and caches.
    unsigned Version() const { return version_; }

private:
    std::string name_;
    std::shared_ptr<Shader> shader_;
    int queue_ = -1;
    std::map<std::string, Value, std::less<>> values_;
    unsigned version_ = 0;
};

}  // namespace mortwake
