/*
 * Turns two shader sources into a linked program and remembers where its uniforms are.
 * Construction compiles both stages, links them and binds the uniform blocks; a stage that does
 * not compile or a program that does not link throws with the driver's log. The Set overloads find
 * their location through At and write to whichever program is current, so Use must come first. A
 * flag shared by all programs records that the compiler was used, and ReleaseCompilerIfUsed acts
 * on it.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <utility>

namespace qv {

namespace {

GLuint Compile(GLenum type, const std::string& source, const char* label) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("renderer: the {} {} shader does not compile: {}", label,
                                             type == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

bool gCompiledSinceRelease = false;

}  // namespace

void GlProgram::ReleaseCompilerIfUsed() {
    // The exchange reads and clears the flag in one step, so a second call with no program made in
    // between stops here.
    if (!std::exchange(gCompiledSinceRelease, false)) return;
    glReleaseShaderCompiler();
}

GlProgram::GlProgram(const char* label, const std::string& vertex, const std::string& fragment) {
    // Raised before compiling, so a shader that fails to compile still counts.
    gCompiledSinceRelease = true;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, label);
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // The linked program holds what it runs: shaders left attached would keep their compiled stages alive
    // beside it for as long as the program lives.
    glDetachShader(_id, vs);
    glDetachShader(_id, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error(fmt::format("renderer: the {} program does not link: {}", label, log));
    }
    // A program without the block gets GL_INVALID_INDEX and skips the binding.
    GLuint joints = glGetUniformBlockIndex(_id, "Joints");
    if (joints != GL_INVALID_INDEX) glUniformBlockBinding(_id, joints, 0);
    GLuint instances = glGetUniformBlockIndex(_id, "Instances");
    if (instances != GL_INVALID_INDEX) glUniformBlockBinding(_id, instances, 1);
}

GlProgram::GlProgram(GlProgram&& o) noexcept : _id(o._id), _locations(std::move(o._locations)) { o._id = 0; }

// The swap leaves the old program in `o`, whose destructor deletes it.
GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    std::swap(_id, o._id);
    std::swap(_locations, o._locations);
    return *this;
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

void GlProgram::Use() const { glUseProgram(_id); }

int GlProgram::At(const char* name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    GLint loc = glGetUniformLocation(_id, name);
    // A -1 is cached too, so a missing uniform is asked for once.
    _locations.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* name, float v) { glUniform1f(At(name), v); }
void GlProgram::Set(const char* name, int v) { glUniform1i(At(name), v); }
void GlProgram::Set(const char* name, Vec2 v) { glUniform2fv(At(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, Vec3 v) { glUniform3fv(At(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, Vec4 v) { glUniform4fv(At(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Mat4& m) { glUniformMatrix4fv(At(name), 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace qv
