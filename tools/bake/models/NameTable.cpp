/*
 * Checks the table of creature names and returns it as bytes ready to write. The file is read
 * whole and passed on as text, so the same checks work without a file on disk. The table must
 * match the built-in list of types exactly, with no extra and no missing entries, and the first
 * broken rule ends the check with a BakeError.
 */
#include "tools/bake/models/NameTable.h"

#include "tools/bake/Baker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake::models {

// The table is checked against this list both ways, so adding a type here makes a table without
// its names fail.
const std::vector<std::string>& CreatureTypeNames() {
    static const std::vector<std::string> names = {
        "Bat", "Bird", "Blossom", "Bumble", "Cactus", "Cat", "DarkDragon", "Dog", "Dragon", "Flora",
        "Flower", "Haunt", "Hermit", "Horror", "Mole", "Mushroom", "Phantom", "Plant", "Rabbit", "Reaper",
        "Scorpion", "Shade", "Snake", "Spider", "Werewolf", "Worm", "Angel", "Death", "Flame", "Icicle",
        "Wind", "Tidehorn", "Mosstusk", "Emberwing", "Snapjaw", "Puddlebeak", "Mindwraith"};
    return names;
}

std::vector<uint8_t> CheckNameTableText(const std::string& text, const std::string& file) {
    // The ordered variant keeps the keys in the order of the source file, so the output follows it
    // too.
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw BakeError(fmt::format("{}: not valid JSON: {}", file, e.what()));
    }
    if (!j.is_object()) throw BakeError(file + ": the table is an object of names by creature type");
    const auto& types = CreatureTypeNames();
    for (auto& [type, entry] : j.items()) {
        if (std::find(types.begin(), types.end(), type) == types.end())
            throw BakeError(fmt::format("{}: {}: is not a creature type", file, type));
        if (!entry.is_object()) throw BakeError(fmt::format("{}: {}: must be an object with EN, JP and KO", file, type));
        for (auto& [key, value] : entry.items())
            if (key != "EN" && key != "JP" && key != "KO") throw BakeError(fmt::format("{}: {}.{}: unknown key", file, type, key));
        // The contains test has to come first: operator[] on a mutable object would insert a null
        // for a missing key.
        for (const char* language : {"EN", "JP", "KO"})
            if (!entry.contains(language) || !entry[language].is_string() || entry[language].get<std::string>().empty())
                throw BakeError(fmt::format("{}: {}.{}: every creature needs a name in each language", file, type, language));
    }
    // The loop above rejects unknown types; this one catches absent ones, so an empty object fails
    // at "Bat".
    for (auto& type : types)
        if (!j.contains(type)) throw BakeError(fmt::format("{}: {}: the creature has no names", file, type));
    // Written out again from the parsed values with an indent of 2, so the source's own spacing
    // does not reach the output.
    std::string out = j.dump(2) + "\n";
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::vector<uint8_t> CheckNameTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return CheckNameTableText(s.str(), file.string());
}

}  // namespace bake::models
