#pragma once
// What the interface hands the renderer each picture: textured, tinted triangles in screen pixels
// (origin bottom left), in drawing order, cut into batches that share an image and a clip rectangle.
//
// Grey images follow mix(rgb, luma * brightness, grayscale). A batch with no image draws plain colour.
#include "engine/math/Math.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace qv {

struct UiVertex {
    Vec2 position;  // screen pixels, origin bottom left
    Vec2 uv;        // 0..1, v = 0 at the image's top row
    Vec4 color;     // straight (not premultiplied) RGBA, 0..1
};

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, origin bottom left
};

struct UiBatch {
    ImagePtr image;            // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;      // when set, pixels outside `clip` are not drawn
    UiRect clip;
    float grayscale = 0;
    float brightness = 1;
};

class GameObject;

/// A 3D object placed in the interface (see ui::UiModelAnchor): draw it after `batch` batches of this list and
/// before the rest, so that interface drawn later covers it.
struct UiModelDraw {
    GameObject* object = nullptr;
    uint32_t batch = 0;
};

class UiDrawList {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        models.clear();
        worldCover = 0;
    }
    /// Adds a quad (corners bottom-left, bottom-right, top-right, top-left) to the batch for `image`,
    /// starting a new batch when the image, clip or grey settings differ from the last one.
    void AddQuad(const ImagePtr& image, const Vec2 corners[4], const Vec2 uvs[4], Vec4 color,
                 const UiRect* clip = nullptr, float grayscale = 0, float brightness = 1);

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<UiModelDraw> models;
    /// How much of the world's picture the interface's full-screen backdrops hide, 0 to 1: one minus the
    /// product of what each lets through. Behind 0.7 or more the renderer may keep a still world's picture.
    float worldCover = 0;
};

}  // namespace qv
