#pragma once
// A baked model read back from its .glb for the contact sheet: triangles in the file's own axes, posed
// at the first frame of a clip when one is asked for.
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace sheet {

struct SheetVertex {
    glm::vec3 position, normal;
    glm::vec4 color;
};

struct SheetModel {
    std::string name;
    std::vector<SheetVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<std::string> clips;
    size_t triangles = 0;  // as drawn: the body and one hair style
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

/// Reads `file`; nodes named Hair_* other than `hair` are left out. `clip` at `time` poses the skin.
SheetModel LoadSheetModel(const std::filesystem::path& file, const std::string& hair, const std::string& clip, float time);

}  // namespace sheet
