#pragma once
// Reads PNG and SVG files into Images.
//
//     qv::Image icon = qv::LoadSvg(qv::AssetPath("ui/gem.svg"), 128, 128);
//     qv::Image photo = qv::LoadPng(qv::AssetPath("ui/look.png"));
//
// A missing, empty or broken file throws std::runtime_error naming the file and what is wrong; nothing is
// replaced by a stand-in. SVG text elements are not drawn: convert text to paths.
#include "engine/render/Image.h"

#include <filesystem>

namespace qv {

Image LoadPng(const std::filesystem::path& path);
/// Rasterises at `width` x `height` pixels (each in [1, 8192]): the drawing is scaled to fill them.
Image LoadSvg(const std::filesystem::path& path, int width, int height);
/// By extension: .png, or .svg at its own size.
Image LoadImageFile(const std::filesystem::path& path);

}  // namespace qv
