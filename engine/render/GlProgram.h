#pragma once
// A linked vertex and fragment shader pair, and its uniforms by name (locations looked up once).
//
//     GlProgram sky("sky", vertexSource, fragmentSource);   // throws, quoting the driver's log, on a bad shader
//     sky.Use();
//     sky.Set("uSkyTop", Vec3(0.2f, 0.5f, 1));
//
// Lifetime: made and destroyed while the renderer's context is current. Uniform blocks named "Joints" and
// "Instances" are bound to binding points 0 and 1. Setting a uniform the program lacks does nothing.
#include "engine/math/Math.h"

#include <string>
#include <unordered_map>

namespace qv {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* label, const std::string& vertex, const std::string& fragment);
    GlProgram(GlProgram&& o) noexcept;
    GlProgram& operator=(GlProgram&& o) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Lets the driver free what compiling needs (its library of built-in functions, several MiB on a software
    /// rasteriser) once programs were made since the last call; the next program made builds it again. Call
    /// where a picture is finished, so that the programs one picture makes share one build.
    static void ReleaseCompilerIfUsed();

    void Use() const;
    /// The uniform's location, or -1.
    int At(const char* name);
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void Set(const char* name, Vec2 v);
    void Set(const char* name, Vec3 v);
    void Set(const char* name, Vec4 v);
    void Set(const char* name, const Mat4& m);

private:
    unsigned _id = 0;
    std::unordered_map<std::string, int> _locations;
};

}  // namespace qv
