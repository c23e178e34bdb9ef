#pragma once
// The creatures' display names: content/models/names.json, one entry a creature type, each with an
// English, a Japanese and a Korean name:
//     { "Cat": { "EN": "Purrloaf", "JP": "...", "KO": "..." }, ... }
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake::models {

/// The creature types a name table must cover, in their enumeration's order.
const std::vector<std::string>& CreatureTypeNames();
/// Reads and checks the table (every type once, all three languages filled, no unknown key);
/// returns the bytes to ship.
std::vector<uint8_t> CheckNameTable(const std::filesystem::path& file);
std::vector<uint8_t> CheckNameTableText(const std::string& text, const std::string& file);

}  // namespace bake::models
