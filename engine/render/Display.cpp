#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qv {

namespace {

/// Keeps the GL driver's own libraries mapped until the process ends. The EGL loader unloads them at exit,
/// before leak checkers walk the heap, and the driver's allocations then show as leaks from unknown code
/// that no suppression can name. Pinned, they stay attributable (and a second Display skips reloading).
void PinGlDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// A renderer name of GL on the CPU.
bool IsSoftwareRenderer(const std::string& name) {
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// The edge pass, from unfiltered reads alone (filtered reads at computed places are slow on a software
// rasteriser): a pixel whose cross of neighbours spans enough luminance, and which stands out from their
// average (a stair step's corner, a thin line's end), is blended towards the neighbour across the steeper
// side, up to half way. Straight runs of an edge differ from one neighbour only and stay crisp. In full
// precision: a software rasteriser emulates medium precision in 16-bit floats, at a third of the picture's time.
const char* const kEdgeVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kEdgeFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
out vec4 outColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    ivec2 lo = max(at - 1, ivec2(0)), hi = min(at + 1, last);
    vec3 c = texelFetch(uScene, at, 0).rgb;
    vec3 n = texelFetch(uScene, ivec2(at.x, hi.y), 0).rgb;
    vec3 s = texelFetch(uScene, ivec2(at.x, lo.y), 0).rgb;
    vec3 e = texelFetch(uScene, ivec2(hi.x, at.y), 0).rgb;
    vec3 w = texelFetch(uScene, ivec2(lo.x, at.y), 0).rgb;
    float lc = Luma(c), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float lumaMax = max(lc, max(max(ln, ls), max(le, lw)));
    float range = lumaMax - min(lc, min(min(ln, ls), min(le, lw)));
    float edge = step(max(0.04, lumaMax * 0.125), range);
    float apart = clamp(abs(0.25 * (ln + ls + le + lw) - lc) / max(range, 1e-4), 0.0, 1.0);
    apart = smoothstep(0.0, 1.0, apart);
    bool acrossRows = abs(ln + ls - 2.0 * lc) >= abs(le + lw - 2.0 * lc);
    vec3 a = acrossRows ? n : e, b = acrossRows ? s : w;
    float la = acrossRows ? ln : le, lb = acrossRows ? ls : lw;
    vec3 across = abs(la - lc) >= abs(lb - lc) ? a : b;
    outColor = vec4(mix(c, across, edge * apart * apart * 0.5), 1.0);
}
)";

}  // namespace

struct Display::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    IVec2 size{0};
    int askedSamples = 4;
    int samples = 0;
    EdgeSmoothing smoothing = EdgeSmoothing::None;
    bool software = false;
    std::string glVersion;
    // The picture is drawn into `drawFbo` and resolved into `resolveFbo`, which ReadPixels and Present read:
    // by multisample resolve when `samples` > 1, by the edge pass from `sceneTexture` in EdgePass; otherwise
    // both are the same target.
    GLuint drawFbo = 0, drawColor = 0, drawDepth = 0;
    GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;
    GLuint sceneTexture = 0;
    GlProgram edgePass;
    GLuint edgeVao = 0;
    IVec2 targetSize{0};
    bool needsResolve = false;
    uint64_t pictureSerial = 0;
    // A held picture taken again (ReusePicture) is smoothed once and copied here; later pictures that take it
    // copy it back, a plain copy where the edge pass reads five texels a pixel. Made only while a picture is
    // held, and freed with the next one begun.
    bool reusing = false;
    GLuint keptFbo = 0, keptColor = 0;
    bool keptValid = false;
    // The reduced picture's target, made when one is first drawn and freed with the next whole one.
    bool reduced = false;
    GLuint reducedFbo = 0, reducedColor = 0, reducedDepth = 0;

    IVec2 ReducedSize() const { return glm::max((size + 1) / 2, IVec2(1)); }

    void FreeReduced() {
        glDeleteFramebuffers(1, &reducedFbo);
        GLuint rbs[] = {reducedColor, reducedDepth};
        glDeleteRenderbuffers(2, rbs);
        reducedFbo = reducedColor = reducedDepth = 0;
        reduced = false;
    }

    void FreeKept() {
        glDeleteFramebuffers(1, &keptFbo);
        glDeleteRenderbuffers(1, &keptColor);
        keptFbo = keptColor = 0;
        keptValid = false;
    }

    /// Copies the smoothed picture in `resolveFbo` aside, for the pictures that take it again.
    void SaveKept() {
        if (!keptFbo) {
            glGenFramebuffers(1, &keptFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, keptFbo);
            glGenRenderbuffers(1, &keptColor);
            glBindRenderbuffer(GL_RENDERBUFFER, keptColor);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColor);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                FreeKept();
                return;  // the edge pass runs again each picture instead
            }
        }
        Copy(resolveFbo, keptFbo);
        keptValid = true;
    }

    void Copy(GLuint from, GLuint to) const {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void DestroyTargets() {
        FreeKept();
        FreeReduced();
        GLuint fbos[] = {drawFbo, resolveFbo};
        GLuint rbs[] = {drawColor, drawDepth, resolveColor, resolveDepth};
        glDeleteFramebuffers(drawFbo == resolveFbo ? 1 : 2, fbos);
        glDeleteRenderbuffers(4, rbs);
        glDeleteTextures(1, &sceneTexture);
        drawFbo = drawColor = drawDepth = resolveFbo = resolveColor = resolveDepth = sceneTexture = 0;
        targetSize = IVec2(0);
    }

    /// The edge pass's source: a single-sampled colour texture and depth.
    bool MakeSceneTarget() {
        glGenFramebuffers(1, &drawFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
        glGenTextures(1, &sceneTexture);
        glBindTexture(GL_TEXTURE_2D, sceneTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture, 0);
        glGenRenderbuffers(1, &drawDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, drawDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    /// Gives the resolved picture the scene target's depth and stencil.
    bool ShareSceneDepth() {
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    static bool MakeTarget(int samples, IVec2 size, GLuint& fbo, GLuint& color, GLuint& depth, bool withDepth = true) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (!withDepth) return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    void EnsureTargets() {
        if (targetSize == size && resolveFbo) return;
        DestroyTargets();
        ++pictureSerial;  // what the old targets held is gone
        // Behind the edge pass the interface is drawn into the resolved picture; its models test depth there,
        // in the scene target's depth buffer: the scene's depth is spent once the pass has read its colour, and
        // the models clear it before they test it. One depth buffer of the screen's size fewer (2 MiB at
        // 540 x 960, the process's own memory on a software rasteriser).
        const bool edgePassTarget = smoothing == EdgeSmoothing::EdgePass;
        if (!MakeTarget(0, size, resolveFbo, resolveColor, resolveDepth, !edgePassTarget))
            throw std::runtime_error(fmt::format("display: cannot make a {}x{} picture target", size.x, size.y));
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        samples = smoothing == EdgeSmoothing::Multisample ? std::min(askedSamples, static_cast<int>(maxSamples)) : 0;
        if (edgePassTarget && !(MakeSceneTarget() && ShareSceneDepth())) {
            Log::Warning("display: no {}x{} colour texture for the edge pass; drawing without it", size.x, size.y);
            GLuint f = drawFbo, d = drawDepth;
            glDeleteFramebuffers(1, &f);
            glDeleteRenderbuffers(1, &d);
            glDeleteTextures(1, &sceneTexture);
            drawFbo = drawDepth = sceneTexture = 0;
            smoothing = EdgeSmoothing::None;
            DestroyTargets();
            EnsureTargets();  // again, with depth in the one target
            return;
        }
        if (samples > 1) {
            if (!MakeTarget(samples, size, drawFbo, drawColor, drawDepth)) {
                Log::Warning("display: {}x multisampling refused by the driver; drawing without it", samples);
                GLuint f = drawFbo, c[] = {drawColor, drawDepth};
                glDeleteFramebuffers(1, &f);
                glDeleteRenderbuffers(2, c);
                drawFbo = drawColor = drawDepth = 0;
                samples = 0;
                smoothing = EdgeSmoothing::None;
            }
        } else {
            samples = 0;
            if (smoothing == EdgeSmoothing::Multisample) smoothing = EdgeSmoothing::None;
        }
        if (!drawFbo) drawFbo = resolveFbo;
        targetSize = size;
    }

    void Resolve() {
        if (!needsResolve) return;
        needsResolve = false;
        if (drawFbo == resolveFbo) return;
        if (sceneTexture) {
            if (reusing && keptValid) {
                Copy(keptFbo, resolveFbo);
                return;
            }
            if (reduced) {
                glDisable(GL_SCISSOR_TEST);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, reducedFbo);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
                const IVec2 from = ReducedSize();
                glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            } else {
                RunEdgePass();
            }
            if (reusing) SaveKept();
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void RunEdgePass() {
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_FALSE);
        edgePass.Use();
        edgePass.Set("uScene", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneTexture);
        glBindVertexArray(edgeVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }
};

Display::Display(DisplayOptions options) : _impl(std::make_unique<Impl>()) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("display: cannot start SDL video: {}", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // depth lives in the picture target
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    IVec2 size = glm::clamp(options.size, IVec2(1), IVec2(8192));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, flags);
    if (!_impl->window) {
        std::string error = SDL_GetError();
        throw std::runtime_error(fmt::format("display: cannot open a {}x{} window: {}", size.x, size.y, error));
    }
    _impl->context = SDL_GL_CreateContext(_impl->window);
    if (!_impl->context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        throw std::runtime_error(fmt::format("display: cannot make an OpenGL ES 3.0 context: {}", error));
    }
    SDL_GL_MakeCurrent(_impl->window, _impl->context);
    PinGlDriver();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    _impl->glVersion = version ? version : "unknown";
    _impl->askedSamples = std::clamp(options.samples, 0, 16);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _impl->software = renderer && IsSoftwareRenderer(renderer);
    _impl->smoothing = options.smoothing;
    if (_impl->smoothing == EdgeSmoothing::Auto)
        _impl->smoothing = _impl->software ? EdgeSmoothing::EdgePass : EdgeSmoothing::Multisample;
    if (_impl->smoothing == EdgeSmoothing::EdgePass) {
        _impl->edgePass = GlProgram("edge pass", kEdgeVertex, kEdgeFragment);
        glGenVertexArrays(1, &_impl->edgeVao);
    }
    Resized();
    _impl->EnsureTargets();
    if (_impl->sceneTexture) {
        // A software rasteriser builds its stretching copy on first use, for a tenth of a second: here, under
        // the start-up cover, rather than when a popup first opens over a moving world.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _impl->resolveFbo);
        glBlitFramebuffer(0, 0, 1, 1, 0, 0, 2, 2, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glFinish();
    }
}

Display::~Display() {
    if (_impl->context) {
        SDL_GL_MakeCurrent(_impl->window, _impl->context);
        _impl->DestroyTargets();
        _impl->edgePass = GlProgram();
        glDeleteVertexArrays(1, &_impl->edgeVao);
        SDL_GL_DeleteContext(_impl->context);
    }
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    // SDL video stays up for the rest of the process: quitting it unloads the GL driver, which is slow to
    // load again for the next Display and leaves the driver's own allocations behind on every unload.
}

IVec2 Display::Size() const { return _impl->size; }
int Display::Samples() const { return _impl->samples; }
EdgeSmoothing Display::Smoothing() const { return _impl->smoothing; }
bool Display::SoftwareRasteriser() const { return _impl->software; }
const std::string& Display::GlVersion() const { return _impl->glVersion; }
uint32_t Display::WindowId() const { return SDL_GetWindowID(_impl->window); }

void Display::Resized() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(_impl->window, &w, &h);
    _impl->size = glm::clamp(IVec2(w, h), IVec2(1), IVec2(8192));
}

void Display::BeginPicture(bool reduced) {
    Impl& d = *_impl;
    d.EnsureTargets();
    ++d.pictureSerial;
    d.reusing = false;
    if (d.keptFbo) d.FreeKept();
    d.reduced = reduced && d.sceneTexture;
    if (d.reduced && !d.reducedFbo) {
        const IVec2 half = d.ReducedSize();
        if (!Impl::MakeTarget(0, half, d.reducedFbo, d.reducedColor, d.reducedDepth)) {
            d.FreeReduced();  // drawn whole instead
        }
    } else if (!d.reduced && d.reducedFbo) {
        d.FreeReduced();
    }
    const IVec2 target = d.reduced ? d.ReducedSize() : d.size;
    glBindFramebuffer(GL_FRAMEBUFFER, d.reduced ? d.reducedFbo : d.drawFbo);
    glViewport(0, 0, target.x, target.y);
    d.needsResolve = true;
}

IVec2 Display::PictureSize() const { return _impl->reduced ? _impl->ReducedSize() : _impl->size; }

uint64_t Display::PictureSerial() const { return _impl->pictureSerial; }

bool Display::HoldsPicture(uint64_t serial) const {
    return serial == _impl->pictureSerial && _impl->sceneTexture && _impl->targetSize == _impl->size &&
           _impl->smoothing == EdgeSmoothing::EdgePass;
}

void Display::ReusePicture() {
    _impl->needsResolve = true;
    _impl->reusing = true;
}

void Display::EndScene() {
    if (_impl->smoothing != EdgeSmoothing::EdgePass) return;
    _impl->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, _impl->resolveFbo);
    glViewport(0, 0, _impl->size.x, _impl->size.y);
}

void Display::Present() {
    _impl->EnsureTargets();
    _impl->Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    IVec2 s = _impl->size;
    glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(_impl->window);
}

void Display::Finish() { glFinish(); }

void Display::ReadPixels(Image& out) {
    _impl->EnsureTargets();
    _impl->Resolve();
    IVec2 s = _impl->size;
    if (out.Width() != s.x || out.Height() != s.y || out.IsAlphaOnly()) {
        std::string name = out.name;
        out = Image(s.x, s.y);
        out.name = std::move(name);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(static_cast<size_t>(s.x) * s.y * 4);
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; Images are top row first.
    auto& pixels = out.MutablePixels();
    const size_t stride = static_cast<size_t>(s.x) * 4;
    for (int y = 0; y < s.y; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(s.y - 1 - y) * stride], stride);
}

void WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) throw std::runtime_error(fmt::format("cannot write '{}': the image is empty", path.string()));
    if (image.IsAlphaOnly()) {
        // Written as it draws: white, with the image's alpha.
        Image rgba(image.Width(), image.Height(), 0xFFFFFF00u);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) rgba.PixelAt(x, y)[3] = image.AlphaAt(x, y);
        WritePng(rgba, path);
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels().data()),
                                                              image.Width(), image.Height(), 32, image.Width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("cannot write '{}': {}", path.string(), SDL_GetError()));
    int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(fmt::format("cannot write '{}': {}", path.string(), IMG_GetError()));
}

}  // namespace qv
