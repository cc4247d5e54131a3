/*
 * Builds materials from JSON text or from a given shader, and keeps their properties in one map
 * from name to float, vector or texture. FromJson passes values through the same setters that code
 * uses at run time, so both follow one set of rules. The value setters, CopyPropertiesFrom and an
 * accepted shader change raise the version counter. The getters report no errors: a missing name
 * or a value of another type yields the caller's fallback, or null for a texture.
 */
#include "engine/render/material.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace mortwake {
namespace {

/// "#rrggbb", "#rrggbbaa", or a list of up to four numbers.
std::optional<Vec4> ParseVector(const Json& value) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        if (text[0] != '#') return std::nullopt;
        unsigned long bits = 0;
        try {
            bits = std::stoul(text.substr(1), nullptr, 16);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // Six digits carry no alpha, so ff is appended: "#ff8800" becomes 0xff8800ff, which the
        // shifts split into 255, 136, 0, 255, or about (1, 0.53, 0, 1).
        if (text.size() == 7) bits = (bits << 8) | 0xff;
        return Vec4((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff) / 255.0f;
    }
    if (!value.IsArray() || value.Size() == 0 || value.Size() > 4) return std::nullopt;
    // Components the list leaves out keep these values, so [0.5, 0.25] reads as (0.5, 0.25, 0, 1).
    Vec4 vector(0, 0, 0, 1);
    for (size_t i = 0; i < value.Size(); ++i) {
        if (!value[i].IsNumber()) return std::nullopt;
        vector[static_cast<int>(i)] = static_cast<float>(value[i].AsFloat());
    }
    return vector;
}

}  // namespace

// RenderQueue and SetShader read through shader_ without a check. A null argument is therefore
// replaced here, and SetShader refuses null later.
Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : name_(std::move(name)), shader_(shader ? std::move(shader) : Shader::Fallback()) {}

// One shared instance, built on first use; a setter called on it is seen by everyone who holds it.
const std::shared_ptr<Material>& Material::Fallback() {
    static const std::shared_ptr<Material> fallback = std::make_shared<Material>(Shader::Fallback(), "Fallback");
    return fallback;
}

std::shared_ptr<Material> Material::FromJson(
    std::string_view text, const std::string& file,
    const std::function<std::shared_ptr<Texture>(const std::string&)>& loadTexture, std::string* error) {
    // Writes `error` only on failure, so success leaves the caller's string as it was. A
    // half-filled material is dropped in favour of the fallback.
    auto fail = [&](const std::string& why) {
        std::string message = fmt::format("{}: {}", file, why);
        log::Error("{}", message);
        if (error) *error = message;
        return Fallback();
    };
    std::string parseError;
    std::optional<Json> json = Json::Parse(text, &parseError);
    if (!json) return fail(parseError);
    if (!json->IsObject()) return fail("a material is an object");
    const Json* shaderName = json->Find("shader");
    if (!shaderName || !shaderName->IsString()) return fail("\"shader\" names the material's shader");
    auto material = std::make_shared<Material>(Shader::Find(shaderName->AsString()), file);
    if (const Json* queue = json->Find("queue")) {
        if (!queue->IsInt()) return fail("\"queue\" is a whole number");
        material->SetRenderQueue(static_cast<int>(queue->AsInt()));
    }
    if (const Json* properties = json->Find("properties")) {
        if (!properties->IsObject()) return fail("\"properties\" is an object");
        for (const auto& [name, value] : properties->Members()) {
            // The JSON type picks the stored type: 0.5 becomes a float, [0.5] a vector. A string
            // starting with '#' must be a colour, so "#fff", with its four characters, ends in the
            // error below and is not tried as a texture path.
            if (value.IsNumber()) {
                material->SetFloat(name, static_cast<float>(value.AsFloat()));
            } else if (value.IsString() && !value.AsString().starts_with('#')) {
                material->SetTexture(name, loadTexture ? loadTexture(value.AsString()) : Texture::Fallback());
            } else if (std::optional<Vec4> vector = ParseVector(value)) {
                material->SetVector(name, *vector);
            } else {
                return fail(fmt::format("properties/{}: not a number, colour, vector or texture path", name));
            }
        }
    }
    // Runs last, so textures may already have been loaded when an unknown key turns the result
    // into the fallback.
    for (const auto& [key, value] : json->Members()) {
        if (key != "shader" && key != "queue" && key != "properties") return fail("unknown key \"" + key + "\"");
    }
    return material;
}

// The values are copied but textures are shared pointers, so both materials use the same pictures.
// The copy's version starts at 0 again; a version number is only comparable within one material.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_, name_ + " (Instance)");
    copy->queue_ = queue_;
    copy->values_ = values_;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        log::Warning("material {}: no shader given; keeping {}", name_, shader_->Name());
        return;
    }
    shader_ = std::move(shader);
    ++version_;
}

int Material::RenderQueue() const {
    // Any negative queue_ counts as unset, while 0 is a queue of its own.
    return queue_ >= 0 ? queue_ : shader_->State().queue;
}

void Material::SetFloat(const std::string& name, float value) {
    // Replaces whatever type the name held before; GetVector on it then gives its fallback.
    values_[name] = value;
    ++version_;
}

void Material::SetColor(const std::string& name, const Color& value) {
    SetVector(name, value.ToVec4());
}

void Material::SetVector(const std::string& name, const Vec4& value) {
    values_[name] = value;
    ++version_;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    // Null is stored as the white texture, so the property still exists afterwards.
    values_[name] = texture ? std::move(texture) : Texture::White();
    ++version_;
}

void Material::SetTextureOffset(const std::string& name, const Vec2& offset) {
    // Scale and offset share one vector, so the scale is read back first: (2, 2, 0, 0) with offset
    // (0.5, 0) becomes (2, 2, 0.5, 0). Without a stored vector the scale starts at 1.
    Vec4 st = GetVector(name + "_ST", Vec4(1, 1, 0, 0));
    SetVector(name + "_ST", Vec4(st.x, st.y, offset.x, offset.y));
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

Vec4 Material::GetVector(const std::string& name, const Vec4& fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    const Vec4* value = std::get_if<Vec4>(&it->second);
    return value ? *value : fallback;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
    Vec4 value = GetVector(name, fallback.ToVec4());
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&it->second);
    return value ? *value : nullptr;
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
    Vec4 st = GetVector(name + "_ST", Vec4(1, 1, 0, 0));
    return {st.z, st.w};
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Replaces the whole map: properties that only this material had are gone. Its name and queue
    // stay.
    values_ = other.values_;
    ++version_;
}

}  // namespace mortwake
