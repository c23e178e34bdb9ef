#pragma once
// The window and its OpenGL ES 3.0 context.
//
//     qv::Display display({.size = {540, 960}});
//     qv::Renderer renderer(display);
//     renderer.Draw(world, &ui);
//     display.Present();
//     qv::Image shot;
//     display.ReadPixels(shot);         // the picture just drawn
//     qv::WritePng(shot, "shot.png");
//
// Lifetime: one Display at a time in a process; SDL video, started by the first, stays up after it. Create it
// before any Renderer and destroy it after them. The app's loop owns the SDL event pump; the Display only
// draws. Under SDL_VIDEODRIVER=offscreen it works with no screen at all.
//
// Pictures are drawn into an off-screen target and their edges smoothed in one of two ways, chosen by device
// (`EdgeSmoothing::Auto`): on a GPU, up to 4x multisampling (fewer where the driver offers fewer, none where it
// offers none), resolved on ReadPixels and Present; on a software rasteriser, where multisampling triples the
// cost of a picture, a full-screen edge pass over the world's picture that blends across the luminance edges it
// finds (EndScene), before the interface is drawn crisp on top.
#include "engine/math/Math.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qv {

/// How picture edges are smoothed.
enum class EdgeSmoothing {
    Auto,         // multisampling on a GPU, the edge pass on a software rasteriser
    Multisample,  // `samples` multisamples, whatever the device
    EdgePass,     // the full-screen edge pass
    None,
};

struct DisplayOptions {
    std::string title = "Quillavex";
    /// Window size in pixels, portrait. Each side is kept in [1, 8192].
    IVec2 size{540, 960};
    EdgeSmoothing smoothing = EdgeSmoothing::Auto;
    /// Multisamples asked for where multisampling smooths the edges; the driver may give fewer.
    int samples = 4;
    bool vsync = true;
    /// Resizable window (desktop); the app calls Resized() when SDL reports a new size.
    bool resizable = true;
};

class Display {
public:
    /// Opens the window and context; throws std::runtime_error with SDL's message when it cannot.
    explicit Display(DisplayOptions options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Drawable size in pixels.
    IVec2 Size() const;
    /// Multisamples the picture really gets (0 or 1 means none).
    int Samples() const;
    /// The smoothing in force: never Auto, and Multisample only while Samples() > 1.
    EdgeSmoothing Smoothing() const;
    /// True when GL runs on the CPU (the renderer's name says so).
    bool SoftwareRasteriser() const;
    /// The GL version string, for logs ("OpenGL ES 3.2 Mesa ...").
    const std::string& GlVersion() const;
    /// SDL's id of the window, so the app's event loop can match window events.
    uint32_t WindowId() const;

    /// Re-reads the window size after SDL reports a change; the next picture uses it.
    void Resized();
    /// Shows the last drawn picture.
    void Present();
    /// Waits until everything asked of the GPU so far is drawn (timing and benchmarks).
    void Finish();
    /// The last drawn picture, RGBA, top row first. Resizes `out` to Size().
    void ReadPixels(Image& out);

    /// Binds the picture's off-screen target and viewport for drawing. The renderer calls this. A `reduced`
    /// picture, for a world mostly hidden behind the interface, is drawn at half the size a side and
    /// stretched to the whole picture, smoothly, by EndScene; only where the edge pass smooths (elsewhere it
    /// is drawn whole).
    void BeginPicture(bool reduced = false);
    /// The size of the target the world is drawn into: Size(), or half of it for a reduced picture.
    IVec2 PictureSize() const;
    /// The world is drawn: runs the edge pass, if that is the smoothing, and binds the target the interface is
    /// drawn into (depth is not kept for it). The renderer calls this; Present and ReadPixels do when it did not.
    void EndScene();

    /// Counts BeginPicture calls (and new targets): names the world's picture that the scene target holds.
    uint64_t PictureSerial() const;
    /// True when the scene target still holds the world's picture begun as `serial`, untouched since: only
    /// where the interface is drawn elsewhere (the edge pass), and only until the next BeginPicture or resize.
    bool HoldsPicture(uint64_t serial) const;
    /// Takes that held picture as this picture's world, in place of BeginPicture and drawing it anew;
    /// EndScene then smooths it as usual. Call only when HoldsPicture said so.
    void ReusePicture();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Writes an image as PNG; throws std::runtime_error naming the file when it cannot.
void WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace qv
