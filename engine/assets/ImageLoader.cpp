/*
 * Decodes PNG and SVG files with SDL_image and turns them into RGBA Images. Each loader first
 * checks the file itself, then decodes it to an SDL surface and hands that to FromSurface(), which
 * converts, copies and frees it. Problems found on the way go through Fail(), so the message
 * carries the path. File handles are closed before a decoding error is thrown.
 */
#include "engine/assets/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace qv {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what) {
    throw std::runtime_error(fmt::format("cannot load image '{}': {}", path.string(), what));
}

/// Checks the file is there and not empty, so the message says so rather than a decoder's guess.
void CheckReadable(const std::filesystem::path& path) {
    // The error_code overloads report through ec instead of throwing, so a failure still gets the
    // path and wording of Fail().
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) Fail(path, "the file does not exist");
    if (std::filesystem::is_directory(path, ec)) Fail(path, "it is a folder, not a file");
    auto size = std::filesystem::file_size(path, ec);
    if (ec) Fail(path, ec.message());
    if (size == 0) Fail(path, "the file is empty");
}

/// Converts any surface to an RGBA Image, top row first, and frees the surface.
Image FromSurface(SDL_Surface* surface, const std::filesystem::path& path) {
    // RGBA32 means bytes in the order R, G, B, A on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is tested, so the source does not leak when the conversion fails.
    SDL_FreeSurface(surface);
    if (!rgba) Fail(path, fmt::format("cannot convert its pixels: {}", SDL_GetError()));
    Image image(rgba->w, rgba->h);
    auto& pixels = image.MutablePixels();
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so pitch can exceed width * 4 and one block copy would shear the
    // picture. An image 3 pixels wide takes 12 bytes from each row, while the source steps by
    // pitch.
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * row], src + static_cast<size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    image.name = path.stem().string();
    return image;
}

// A file shorter than 8 bytes gives a short gcount() and is refused as well.
bool HasPngSignature(const std::filesystem::path& path) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t head[8] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), 8);
    return in.gcount() == 8 && std::memcmp(head, kSignature, 8) == 0;
}

/// Opens an SVG file, rewound, after checking it looks like one: the SVG reader accepts almost any text
/// and yields an empty picture.
SDL_RWops* OpenSvg(const std::filesystem::path& path) {
    CheckReadable(path);
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) Fail(path, SDL_GetError());
    // SDL reports an unknown size as a negative number; clamped to 0 it leaves the text empty, and
    // the search for the element below then fails.
    Sint64 size = SDL_RWsize(rw);
    std::string text(static_cast<size_t>(std::max<Sint64>(size, 0)), '\0');
    if (size > 0 && SDL_RWread(rw, text.data(), 1, text.size()) != text.size()) {
        SDL_RWclose(rw);
        Fail(path, "cannot read the whole file");
    }
    // Reading left the position at the end, and the decoder starts from the current one.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (text.find("<svg") == std::string::npos) {
        SDL_RWclose(rw);
        Fail(path, "it is not an SVG file (no <svg> element)");
    }
    // The caller owns the handle from here and has to close it.
    return rw;
}

}  // namespace

Image LoadPng(const std::filesystem::path& path) {
    CheckReadable(path);
    if (!HasPngSignature(path)) Fail(path, "it is not a PNG file (its first bytes are not a PNG signature)");
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) Fail(path, SDL_GetError());
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW() leaves the handle open, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(rw);
    if (!surface) Fail(path, fmt::format("the PNG data is broken: {}", IMG_GetError()));
    return FromSurface(surface, path);
}

Image LoadSvg(const std::filesystem::path& path, int width, int height) {
    // Tested before the file is touched, so a bad size is reported even when the file is missing
    // too.
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        Fail(path, fmt::format("the requested size {}x{} is outside 1 to 8192 pixels", width, height));
    SDL_RWops* rw = OpenSvg(path);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) Fail(path, fmt::format("the SVG data is broken: {}", IMG_GetError()));
    if (surface->w != width || surface->h != height) {
        // Some readers keep the drawing's aspect; stretch to the size asked for, as the contract says.
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // Copies alpha as it is; blending onto the empty target would darken half-transparent
        // edges. A 128x64 result for a 128x128 request is stretched to twice its height.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, scaled, nullptr);
        SDL_FreeSurface(surface);
        surface = scaled;
    }
    return FromSurface(surface, path);
}

Image LoadImageFile(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Lower case lets .PNG match; the unsigned char matters because tolower() is undefined for
    // negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return LoadPng(path);
    if (ext == ".svg") {
        SDL_RWops* rw = OpenSvg(path);
        SDL_Surface* surface = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        if (!surface) Fail(path, fmt::format("the SVG data is broken: {}", IMG_GetError()));
        return FromSurface(surface, path);
    }
    // Fail() does not return, so no Image is needed on this path.
    Fail(path, fmt::format("unknown image type '{}' (expected .png or .svg)", ext));
}

}  // namespace qv
