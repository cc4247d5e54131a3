#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/device.h"

namespace mortwake {
namespace {

namespace fs = std::filesystem;

// The top file has depth 0, so a chain of four includes below it works and a fifth fails. This
// also stops a file that includes itself.
constexpr int kMaxIncludeDepth = 4;

/// Set by SetFolders; empty means the resource roots.
std::vector<std::string>& ChosenFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The list is worked out on each call, so without chosen folders a change in the resource roots
// shows in the next lookup.
std::vector<std::string> FolderList() {
    if (!ChosenFolders().empty()) return ChosenFolders();
    std::vector<std::string> roots;
    for (const fs::path& root : Files::ResourceRoots()) roots.push_back(root.string());
    return roots;
}

// The transparent comparator lets Find look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    return cache;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // Binary mode can leave a carriage return at the end of each line, which Trim later drops
    // before directives are matched.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The shader file of `name`, or an empty path when no folder has it.
fs::path Locate(std::string_view relative) {
    std::error_code error;
    // Folders are tried in order and the first match wins, so a file in an earlier folder hides
    // one of the same name in a later folder.
    for (const std::string& folder : FolderList()) {
        std::optional<fs::path> path = Files::SafeJoin(fs::path(folder) / "Shaders", relative);
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (path && fs::is_regular_file(*path, error)) return *path;
    }
    return {};
}

std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

/// Reads `#pragma` render state and pastes `#include` files. Returns false and sets `error` on a bad line.
bool Preprocess(const std::string& text, const std::string& file, int depth, RenderState& state,
                std::map<std::string, Vec4, std::less<>>& defaults, std::string& out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        // A failure inside an include names the included file and its own line number, because
        // each level has its own file and counter.
        if (error) *error = fmt::format("{}:{}: {}", file, number, why);
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::string trimmed = Trim(line);
        if (trimmed.rfind("#include", 0) == 0) {
            size_t open = trimmed.find('"'), close = trimmed.rfind('"');
            if (open == std::string::npos || close <= open) return fail("#include wants a \"Name.glsl\"");
            std::string relative = trimmed.substr(open + 1, close - open - 1);
            if (relative.find("..") != std::string::npos) return fail("#include may not leave the shader folder");
            if (depth >= kMaxIncludeDepth) return fail("#include nested too deep");
            // The name is looked up from the Shaders folders, not from the folder of the including
            // file.
            fs::path path = Locate(relative);
            std::optional<std::string> included = path.empty() ? std::nullopt : ReadFile(path);
            if (!included) return fail(fmt::format("cannot find the included {}", relative));
            if (!Preprocess(*included, path.string(), depth + 1, state, defaults, out, error)) return false;
            continue;
        }
        if (trimmed.rfind("#pragma", 0) == 0) {
            std::istringstream words(trimmed.substr(7));
            std::string key, value;
            words >> key >> value;
            if (key == "queue") {
                static const std::map<std::string, int> names = {{"Background", queue::kBackground},
                                                                 {"Geometry", queue::kGeometry},
                                                                 {"AlphaTest", queue::kAlphaTest},
                                                                 {"Transparent", queue::kTransparent},
                                                                 {"Overlay", queue::kOverlay}};
                int offset = 0;
                std::string base = value;
                // The search starts at 1 so that a leading minus stays part of a plain number. For
                // "Geometry+10" the sign is at 8, the base is "Geometry" and the offset is 10.
                if (size_t sign = value.find_first_of("+-", 1); sign != std::string::npos) {
                    base = value.substr(0, sign);
                    // from_chars does not accept a plus sign, so it is stepped over; a minus is
                    // kept and makes the offset negative.
                    std::from_chars(value.data() + sign + (value[sign] == '+'), value.data() + value.size(), offset);
                }
                if (auto it = names.find(base); it != names.end()) {
                    state.queue = it->second + offset;
                } else if (std::from_chars(value.data(), value.data() + value.size(), state.queue).ec != std::errc()) {
                    return fail("unknown queue " + value);
                }
            } else if (key == "blend") {
                static const std::map<std::string, Blend> names = {{"off", Blend::Off},
                                                                   {"alpha", Blend::Alpha},
                                                                   {"additive", Blend::Additive},
                                                                   {"multiply", Blend::Multiply},
                                                                   {"premultiplied", Blend::Premultiplied}};
                auto it = names.find(value);
                if (it == names.end()) return fail("unknown blend " + value);
                state.blend = it->second;
            } else if (key == "zwrite") {
                if (value != "on" && value != "off") return fail("zwrite is on or off");
                state.depthWrite = value == "on";
            } else if (key == "ztest") {
                static const std::map<std::string, DepthTest> names = {
                    {"lequal", DepthTest::LessEqual}, {"less", DepthTest::Less}, {"always", DepthTest::Always}};
                auto it = names.find(value);
                if (it == names.end()) return fail("unknown ztest " + value);
                state.depthTest = it->second;
            } else if (key == "cull") {
                static const std::map<std::string, Cull> names = {
                    {"back", Cull::Back}, {"front", Cull::Front}, {"off", Cull::Off}};
                auto it = names.find(value);
                if (it == names.end()) return fail("unknown cull " + value);
                state.cull = it->second;
            } else if (key == "passes") {
                if (std::from_chars(value.data(), value.data() + value.size(), state.passes).ec != std::errc() ||
                    state.passes < 1 || state.passes > 8) {
                    return fail("passes is a number from 1 to 8");
                }
            } else if (key == "default") {
                Vec4 number(0);
                std::istringstream numbers(trimmed.substr(trimmed.find(value) + value.size()));
                int count = 0;
                // Components that are not given stay 0, so "0.5 2" becomes (0.5, 2, 0, 0). Reading
                // stops at the first word that is not a number.
                for (float component; count < 4 && numbers >> component; ++count) number[count] = component;
                if (count == 0) return fail("#pragma default wants a name and one to four numbers");
                defaults[value] = number;
            } else {
                out += line;  // A pragma for the GLSL compiler itself.
            }
            out += '\n';
            continue;
        }
        out += line;
        out += '\n';
    }
    return true;
}

// Returns 0 on failure, with the shader object already deleted and the compiler's message in the
// log, cut to fit the buffer. On success the log is untouched and the caller owns the shader.
unsigned CompileStage(GLenum stage, const std::string& source, std::string& log) {
    unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

constexpr const char* kFallbackSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
out vec3 v_Normal;
void main() {
    v_Normal = mat3(u_Model) * a_Normal;
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif
#ifdef FRAGMENT
precision mediump float;
in vec3 v_Normal;
out vec4 o_Color;
void main() {
    float light = 0.55 + 0.45 * max(dot(normalize(v_Normal), normalize(vec3(0.3, 0.8, -0.5))), 0.0);
    o_Color = vec4(vec3(0.85, 0.25, 0.75) * light, 1.0);
}
#endif
)";

}  // namespace

void Shader::SetFolders(std::vector<std::string> folders) {
    ChosenFolders() = std::move(folders);
    // Cached shaders may have come from the old folders, so they must not answer for the new ones.
    ClearCache();
}

std::vector<std::string> Shader::Folders() {
    return FolderList();
}

void Shader::ClearCache() {
    // Only the cache's references go. Code that holds a shader keeps using it, while the next Find
    // reads the file again and returns a different object.
    Cache().clear();
}

const std::shared_ptr<Shader>& Shader::Fallback() {
    // Made on the first call and held by this static, so clearing the cache does not drop it.
    static const std::shared_ptr<Shader> fallback = [] {
        std::shared_ptr<Shader> shader = FromSource("Fallback", kFallbackSource, nullptr, "(built-in fallback)");
        shader->fallback_ = true;
        return shader;
    }();
    return fallback;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    std::string relative = std::string(name) + ".glsl";
    std::shared_ptr<Shader> shader;
    // A name with ".." is never looked up; it takes the same path as a missing file.
    fs::path path = name.find("..") == std::string_view::npos ? Locate(relative) : fs::path();
    if (path.empty()) {
        log::Error("Shaders/{}: no such shader", relative);
    } else if (std::optional<std::string> text = ReadFile(path)) {
        std::string error;
        shader = FromSource(std::string(name), *text, &error, path.string());
        if (!shader) log::Error("{}", error);
    } else {
        log::Error("{}: cannot read the shader", path.string());
    }
    if (!shader) shader = Fallback();
    // A failed name is cached with the fallback too, so its error is logged once and the disk is
    // not searched on every call. A corrected file is picked up only after the cache is cleared.
    Cache().emplace(std::string(name), shader);
    return shader;
}

// Returns null on a bad directive, a missing stage part or, with a ready device, a failed build.
// The error pointer may be null. Without a device the text is only prepared, and GLSL mistakes
// first show in the log when Program builds it.
std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string text, std::string* error, std::string file) {
    std::shared_ptr<Shader> shader(new Shader());
    shader->name_ = std::move(name);
    shader->file_ = file.empty() ? shader->name_ : std::move(file);
    std::string body;
    if (!Preprocess(text, shader->file_, 0, shader->state_, shader->defaults_, body, error)) return nullptr;
    if (body.find("#ifdef VERTEX") == std::string::npos || body.find("#ifdef FRAGMENT") == std::string::npos) {
        if (error) *error = shader->file_ + ": a shader needs both an #ifdef VERTEX and an #ifdef FRAGMENT part";
        return nullptr;
    }
    shader->body_ = std::move(body);
    // Must come after body_ is set, since the stage sources are put together from it, and before
    // Build, which compiles them.
    shader->SetSources("");
    if (Device::Ready() && !shader->Build(error)) return nullptr;
    return shader;
}

void Shader::SetSources(const std::string& defines) {
    // #line 1 keeps the compiler's line numbers those of the file (without includes).
    vertexSource_ = "#version 300 es\n#define VERTEX 1\n" + defines + "#line 1\n" + body_;
    fragmentSource_ = "#version 300 es\n#define FRAGMENT 1\n" + defines + "#line 1\n" + body_;
}

Shader& Shader::WithKeyword(std::string_view keyword) {
    // A plain text search: a keyword the body does not mention could change nothing, so no second
    // program is made.
    if (keyword.empty() || body_.find(keyword) == std::string::npos) return *this;
    auto found = variants_.find(keyword);
    if (found == variants_.end()) {
        std::unique_ptr<Shader> variant(new Shader());
        variant->name_ = name_;
        variant->file_ = file_;
        variant->state_ = state_;
        variant->defaults_ = defaults_;
        variant->body_ = body_;
        variant->SetSources(fmt::format("#define {} 1\n", keyword));
        std::string error;
        if (Device::Ready() && !variant->Build(&error)) {
            log::Error("{} ({}): {}", name_, keyword, error);
            // The empty entry is stored as well, so a variant that fails is reported once and
            // later calls go straight to the plain shader.
            variant.reset();
        }
        found = variants_.emplace(std::string(keyword), std::move(variant)).first;
    }
    // The variant is owned by this shader, so the reference must not outlive it.
    return found->second ? *found->second : *this;
}

Shader::~Shader() {
    // After a lost context the number may name a program of the new one, so only a program of the
    // current generation is deleted.
    if (program_ && generation_ == Device::Generation() && Device::Ready()) glDeleteProgram(program_);
}

bool Shader::Build(std::string* error) {
    // Recorded before compiling, so a failed build is not tried again by each Program call; the
    // next try comes with a new generation.
    generation_ = Device::Generation();
    // The old name is dropped without a delete, as Program gets here only when it belongs to
    // another generation.
    program_ = 0;
    uniforms_.clear();
    std::string log;
    unsigned vertex = CompileStage(GL_VERTEX_SHADER, vertexSource_, log);
    if (!vertex) {
        if (error) *error = fmt::format("{}: vertex stage: {}", file_, Trim(log));
        return false;
    }
    unsigned fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource_, log);
    if (!fragment) {
        glDeleteShader(vertex);
        if (error) *error = fmt::format("{}: fragment stage: {}", file_, Trim(log));
        return false;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program no longer needs the stage objects. GL only marks them while they are
    // attached and frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        glDeleteProgram(program);
        if (error) *error = fmt::format("{}: link: {}", file_, Trim(buffer));
        return false;
    }
    program_ = program;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string key = name;
        // GL lists an array by its first element, so "u_Lights[0]" is stored as "u_Lights". The
        // location is still asked for with the full name.
        if (key.ends_with("[0]")) key.resize(key.size() - 3);
        uniforms_[key] = {glGetUniformLocation(program, name), type, size};
    }
    return true;
}

// Needs a current context when the generation has changed, since it then compiles and links.
// Returns 0 if the build failed.
unsigned Shader::Program() {
    if (generation_ != Device::Generation()) {
        std::string error;
        if (!Build(&error)) log::Error("{}", error);
    }
    return program_;
}

const Shader::Uniform* Shader::FindUniform(std::string_view name) {
    // Calling Program first brings the uniform table up to date with the context. The pointer
    // returned holds until the next Build clears that table, and it is null for a uniform the GLSL
    // compiler removed as unused.
    if (!Program()) return nullptr;
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? nullptr : &it->second;
}

}  // namespace mortwake
