#pragma once
// Draws a world through its main camera, then the interface on top.
//
//     qv::Display display;
//     qv::Renderer renderer(display);
//     renderer.Draw(world, &uiDrawList);   // reads the world, changes nothing in it
//     display.Present();
//     auto stats = renderer.Stats();       // draw calls and triangles of that picture
//
// Lifetime: create after the Display and destroy before it; the renderer's GPU objects live in its context.
// Meshes and images are uploaded on first sight and again when an Image's version rises; their GPU copies are
// dropped a few pictures after the last renderer that used them lets go. Copies of what is still alive but not
// drawn (a pooled monster, a model a cache keeps) stay within a budget, least recently drawn going first, and
// are uploaded again if drawn again: what a level meets does not pile up over a long session. On a screen half the 1080 x 1920
// reference or smaller, images marked `referenceScale` keep half their texels a side; images of alpha alone keep
// one channel.
//
// What it draws: the sky gradient; opaque surfaces in soft two-band light with violet shadows, a rim and a
// small highlight, vertex colours multiplied in; one sun's cast shadows from a map fitted to the view;
// outlines (inverted hulls pushed out a constant number of pixels); transparent and additive surfaces far to
// near; particles as camera-facing billboards; fog in the sky's colour; the display's edge pass, where it
// smooths that way; then the interface draw list in screen pixels (origin bottom left, straight alpha, one
// scissor clip per batch). The shadow map has as many texels for each pixel as the sun's size gives a
// 1920-pixel-tall picture.
//
// How it stays fast on slow rasterisers: meshes of many triangles get coarser copies, made on a worker thread
// from when a renderer is given the mesh (see DetailLevels), and each renderer draws the coarsest copy that strays from
// the full mesh by at most a pixel on screen (its outline by two, its shadow by two texels of the map); skinned meshes are culled by the bounds their
// pose gives them; opaque groups are drawn nearest first and the sky after them, so hidden pixels are rejected
// by depth before they are shaded; on a software rasteriser the picture is handed over in parts of some
// thousands of triangles, so its threads fill tiles while the next part's vertices are shaded; behind interface
// backdrops that hide most of it (UiDrawList::worldCover), a world seen from where it was last drawn is not
// drawn again: the display's scene target still holds its picture (Display::HoldsPicture); one whose camera
// moves there, or with confetti flying, is drawn at half the size a side (Display::BeginPicture).
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class World;

struct RenderStats {
    int drawCalls = 0;        // every draw call of the picture, shadow pass and interface included
    int64_t triangles = 0;    // triangles submitted, instances counted one by one
    int shadowDrawCalls = 0;  // part of drawCalls
    int instances = 0;        // mesh renderers drawn
    int particles = 0;
};

/// What a renderer keeps on the card between pictures.
struct RenderResidency {
    int meshes = 0;          // meshes with GPU copies
    int meshLevels = 0;      // their levels of detail, each a vertex array and two buffers
    int textures = 0;
    int programs = 0;        // linked shader programs
    size_t meshBytes = 0;    // vertex and index buffers
    size_t textureBytes = 0; // texels
};

class Renderer {
public:
    explicit Renderer(Display& display);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one picture of `world` (and `ui` on top, if given) into the display's target.
    void Draw(const World& world, const UiDrawList* ui);
    const RenderStats& Stats() const { return _stats; }
    /// Counts what is on the card now. On a software rasteriser all of it is the process's own memory.
    RenderResidency Residency() const;
    /// Waits for the coarser copies of every mesh asked for so far and uploads those of the meshes drawn.
    /// Dense meshes get those copies on a worker thread and draw at full detail until they arrive.
    void FinishDetailLevels();
    /// Uploads `images` now, rather than in the first picture that shows them, and builds the shaders that
    /// every level's pictures need, rather than in the first picture of a level, or of a battle, that uses them.
    void Prepare(const std::vector<ImagePtr>& images);
    /// Pictures every renderer of the process has drawn since it started: what a frame counter counts.
    static uint64_t PicturesDrawn();

private:
    struct Impl;
    Display& _display;
    std::unique_ptr<Impl> _impl;
    RenderStats _stats;
};

}  // namespace qv
