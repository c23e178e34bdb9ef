// Prints the distinct colours of a PNG and exits non-zero unless there are more than the given minimum:
// a lit, shaded picture has thousands, a failed draw a handful.
#include "engine/assets/ImageLoader.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_colours PICTURE.png MINIMUM\n");
        return 2;
    }
    try {
        qv::Image image = qv::LoadPng(argv[1]);
        std::unordered_set<uint32_t> colours;
        const auto& pixels = image.Pixels();
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
        long minimum = std::strtol(argv[2], nullptr, 10);
        std::printf("%s: %dx%d, %zu distinct colours (more than %ld wanted)\n", argv[1], image.Width(), image.Height(),
                    colours.size(), minimum);
        return static_cast<long>(colours.size()) > minimum ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "play_colours: %s\n", e.what());
        return 2;
    }
}
