/*
 * Appends quads to shared vertex and index arrays and extends the last batch where it can.
 * Comparing with the last batch alone keeps drawing order: images A, B, A give three batches.
 */
#include "engine/render/UiDrawList.h"

namespace qv {

namespace {
// Compares clips by exact value, so equal rectangles at different addresses still share a batch.
bool SameClip(const UiBatch& b, const UiRect* clip) {
    if (!clip) return !b.clipped;
    return b.clipped && b.clip.x == clip->x && b.clip.y == clip->y && b.clip.width == clip->width &&
           b.clip.height == clip->height;
}
}  // namespace

void UiDrawList::AddQuad(const ImagePtr& image, const Vec2 corners[4], const Vec2 uvs[4], Vec4 color,
                         const UiRect* clip, float grayscale, float brightness) {
    if (batches.empty() || batches.back().image != image || !SameClip(batches.back(), clip) ||
        batches.back().grayscale != grayscale || batches.back().brightness != brightness) {
        UiBatch b;
        b.image = image;
        b.firstIndex = static_cast<uint32_t>(indices.size());
        b.clipped = clip != nullptr;
        if (clip) b.clip = *clip;
        b.grayscale = grayscale;
        b.brightness = brightness;
        batches.push_back(b);
    }
    // Indices count from the start of the whole list: the second quad has base 4 and adds 4, 6, 5,
    // 4, 7, 6.
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(base + i);
    batches.back().indexCount += 6;
}

}  // namespace qv
