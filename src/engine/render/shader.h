#pragma once
// GPU programs written in GLSL ES 3.00, found by name under Resources/Shaders.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// Where a shader draws in the frame: numbers as in a material's render queue.
namespace queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
/// From here on things are transparent: drawn after the opaque ones, back to front.
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
inline constexpr int kFirstTransparent = 2501;
}  // namespace queue

enum class Blend { Off, Alpha, Additive, Multiply, Premultiplied };
enum class Cull { Back, Front, Off };
enum class DepthTest { LessEqual, Less, Always };

/// The fixed-function state that a shader asks for with `#pragma` lines.
struct RenderState {
    int queue = queue::kGeometry;
    Blend blend = Blend::Off;
    bool depthWrite = true;
    DepthTest depthTest = DepthTest::LessEqual;
    Cull cull = Cull::Back;
    int passes = 1;  ///< A post effect may run more than once, seeing u_Pass 0, 1...
};

/// A vertex and fragment program pair from one file. The file holds both stages, the vertex stage under
/// `#ifdef VERTEX` and the fragment stage under `#ifdef FRAGMENT`; `#include "Name.glsl"` pastes a file from the
/// shader folder, and `#pragma queue|blend|zwrite|ztest|cull|passes` lines set the render state. Engine inputs are the
/// attributes a_Position (location 0), a_Normal (1), a_Uv (2), a_Color (3), a_Uv2 (4) and the u_ uniforms listed
/// in Resources/Shaders/Common.glsli; every other uniform is a material property of the same name.
class Shader {
public:
    /// Finds "Standard" or "Custom/Standard_FixGI" as Shaders/<name>.glsl in the resource folders. A missing or
    /// damaged file is an error that names it, and the answer is then the fallback shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Makes a shader from the text of a file, compiling it at once when a context is current. `file` names it in
    /// errors. Returns nullptr and sets `error` when it does not compile.
    static std::shared_ptr<Shader> FromSource(std::string name, std::string text, std::string* error = nullptr,
                                              std::string file = "");
    /// A plain lit shader built into the program, used where a shader could not be had.
    static const std::shared_ptr<Shader>& Fallback();
    /// The folders that hold Shaders/, searched in order; by default (or when set empty) the resource roots.
    static void SetFolders(std::vector<std::string> folders);
    static std::vector<std::string> Folders();
    /// Forgets the shaders found so far, so that the next Find reads the files again.
    static void ClearCache();

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    const RenderState& State() const { return state_; }
    bool IsFallback() const { return fallback_; }

    /// The GL program, made again after the context was lost. 0 when it does not compile.
    unsigned Program();
    /// A uniform the program uses; arrays are named without "[0]".
    struct Uniform {
        int location = -1;
        unsigned type = 0;  ///< The GL type enum.
        int count = 1;
    };
    /// The uniform, or nullptr when the program does not use it.
    const Uniform* FindUniform(std::string_view name);
    /// Every uniform the program uses, by name.
    const std::map<std::string, Uniform, std::less<>>& Uniforms() {
        Program();
        return uniforms_;
    }
    int Location(std::string_view name) {
        const Uniform* uniform = FindUniform(name);
        return uniform ? uniform->location : -1;
    }
    /// This shader compiled with `#define <keyword> 1` before its text, made on first use and kept; this shader
    /// itself when its text never names the keyword or the variant does not compile. A software rasteriser runs
    /// both sides of a branch, so work that only some draws need (a shadow map) is left out by the preprocessor.
    Shader& WithKeyword(std::string_view keyword);
    /// Values a property takes when a material gives none, from `#pragma default _Name 1 1 1 1`  Textures
    /// a material leaves unset read as white.
    const std::map<std::string, Vec4, std::less<>>& Defaults() const { return defaults_; }

private:
    Shader() = default;
    bool Build(std::string* error);
    /// Fills the two stages from the preprocessed text, each after its stage's define and `defines`.
    void SetSources(const std::string& defines);

    std::string name_;
    std::string file_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string body_;  ///< The text after includes and pragmas, which keyword variants are made from.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> variants_;
    RenderState state_;
    bool fallback_ = false;
    unsigned program_ = 0;
    unsigned generation_ = 0;
    std::map<std::string, Uniform, std::less<>> uniforms_;
    std::map<std::string, Vec4, std::less<>> defaults_;
};

}  // namespace mortwake
