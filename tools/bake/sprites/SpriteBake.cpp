// Bakes content/sprites/*.svg into PNG files under sprites/, one pixel a reference unit (the interface is laid
// out at 1080 x 1920), and checks and copies content/sprites/slices.json, the nine-slice borders of the
// stretchable sprites: {"button_green": [left, top, right, bottom], ...} in pixels of the sprite.
//
// The rasteriser draws no <text> and needs gradientUnits="userSpaceOnUse"; a sprite that breaks either rule
// would bake wrong in silence, so it fails here.
#include "tools/bake/Baker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace bake {

namespace {

// Raise when the rasteriser or its settings change, so every sprite is baked again.
constexpr const char* kRasterVersion = "svg 1";

// Binary mode keeps line endings as they are, so the hash and the comparison with a copied file
// see the exact bytes.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels, as declared by the root tag; used for rasterising and for checking slice borders.
struct SvgSize {
    int width = 0, height = 0;
};

int ReadDimension(const std::string& svgTag, const char* attribute, const std::string& where) {
    std::smatch m;
    // The leading whitespace keeps "width" from matching inside "stroke-width". Only bare digits
    // in double quotes pass, so "64px", "100%" and "12.5" are all refused.
    std::regex pattern(std::string("\\s") + attribute + "\\s*=\\s*\"([0-9]+)\"");
    if (!std::regex_search(svgTag, m, pattern))
        throw BakeError(fmt::format("{}: <svg> {}: must be a whole number of pixels", where, attribute));
    int value = std::stoi(m[1].str());
    if (value < 1 || value > 4096) throw BakeError(fmt::format("{}: <svg> {}: {} is outside 1..4096", where, attribute, value));
    return value;
}

SvgSize CheckSvg(const std::string& text, const std::string& where) {
    size_t open = text.find("<svg");
    // A missing tag passes npos along, so the one test below covers both no "<svg" and a tag that
    // never closes.
    size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) throw BakeError(where + ": no <svg> element");
    std::string tag = text.substr(open, close - open);
    // A plain search over the whole file, so it also trips on <textPath> and on text inside an SVG
    // comment.
    if (text.find("<text") != std::string::npos)
        throw BakeError(where + ": <text>: the rasteriser draws no text; draw letters as paths");
    // Matches opening tags only, and [^>] also matches line breaks, so a tag spread over several
    // lines is still found whole.
    std::regex gradient("<(linearGradient|radialGradient)\\b[^>]*>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient); it != std::sregex_iterator(); ++it) {
        std::string g = it->str();
        // A missing attribute fails too, since SVG then defaults to objectBoundingBox. A gradient
        // with xlink:href is let through because it can inherit its units from the one it refers
        // to.
        if (g.find("xlink:href") == std::string::npos && g.find("gradientUnits=\"userSpaceOnUse\"") == std::string::npos)
            throw BakeError(fmt::format("{}: {}: gradientUnits must be \"userSpaceOnUse\"", where, g.substr(0, 60)));
    }
    // Braces evaluate left to right, so a tag with both dimensions wrong reports the width.
    return {ReadDimension(tag, "width", where), ReadDimension(tag, "height", where)};
}

// Writes the PNG to `out`, creating its folder if needed, and throws BakeError when drawing or
// saving fails.
void Rasterise(const std::string& text, SvgSize size, const fs::path& out, const std::string& where) {
    // SDL reads straight from the string's memory without copying it, so `text` must stay alive
    // until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size.width, size.height) : nullptr;
    // The SVG loader leaves the stream open. Closing it before the surface is checked covers
    // success and failure alike.
    if (rw) SDL_RWclose(rw);
    if (!surface) throw BakeError(fmt::format("{}: cannot be rasterised ({})", where, IMG_GetError()));
    if (surface->w != size.width || surface->h != size.height) {
        SDL_FreeSurface(surface);
        throw BakeError(fmt::format("{}: rasterised to {}x{}, not {}x{}", where, surface->w, surface->h, size.width, size.height));
    }
    fs::create_directories(out.parent_path());
    // Saved under a temporary name in the same folder and renamed only once complete, so a failed
    // save leaves any earlier PNG untouched.
    fs::path tmp = out;
    tmp += ".tmp";
    int saved = IMG_SavePNG(surface, tmp.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw BakeError(fmt::format("{}: cannot be written ({})", tmp.string(), IMG_GetError()));
    fs::rename(tmp, out);
}

// `sizes` must hold every sprite in the folder, including those whose PNG was up to date, or valid
// entries would be refused as unknown.
void CheckSlices(const fs::path& file, const std::vector<std::pair<std::string, SvgSize>>& sizes, const std::string& where) {
    nlohmann::json slices;
    try {
        slices = nlohmann::json::parse(ReadText(file));
    } catch (const nlohmann::json::parse_error& e) {
        throw BakeError(fmt::format("{}: not valid JSON ({})", where, e.what()));
    }
    if (!slices.is_object()) throw BakeError(where + ": must be an object of sprite names");
    for (auto& [name, borders] : slices.items()) {
        auto found = std::find_if(sizes.begin(), sizes.end(), [&](auto& s) { return s.first == name; });
        if (found == sizes.end()) throw BakeError(fmt::format("{}: {}: no sprite of that name", where, name));
        // The order here fixes the meaning of side[0] to side[3] below.
        static const char* const kSides[] = {"left", "bottom", "right", "top"};
        int side[4] = {};
        // Exactly four keys, together with finding all four names below, rules out any extra or
        // misspelt key.
        if (!borders.is_object() || borders.size() != 4)
            throw BakeError(fmt::format("{}: {}: must give left, bottom, right and top", where, name));
        for (int i = 0; i < 4; ++i) {
            auto it = borders.find(kSides[i]);
            if (it == borders.end() || !it->is_number_integer() || *it < 0)
                throw BakeError(fmt::format("{}: {}.{}: must be a whole number of pixels, 0 or more", where, name, kSides[i]));
            side[i] = *it;
        }
        int l = side[0], b = side[1], r = side[2], t = side[3];
        // At least one pixel must remain to stretch on each axis: in a sprite 100 wide, 50 + 49
        // passes and 50 + 50 fails.
        if (l + r >= found->second.width || t + b >= found->second.height)
            throw BakeError(fmt::format("{}: {}: borders {}+{} x {}+{} leave no middle in {}x{}", where, name, l, r, t, b,
                                        found->second.width, found->second.height));
    }
}

// Without a sprites folder the step does nothing. The first bad sprite throws and ends the step,
// so later ones are not reached.
void BakeSprites(BakeContext& context) {
    fs::path folder = context.content / "sprites";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same sprite fail first on every machine.
    std::sort(files.begin(), files.end());

    BakeCache cache(context, "sprites");
    std::vector<std::pair<std::string, SvgSize>> sizes;
    for (const fs::path& file : files) {
        std::string where = fs::relative(file, context.content.parent_path()).string();
        std::string text = ReadText(file);
        // Runs before the cache is asked, so each sprite is checked on every bake and its size is
        // known to CheckSlices even when drawing is skipped.
        SvgSize size = CheckSvg(text, where);
        sizes.emplace_back(file.stem().string(), size);
        std::string output = "sprites/" + file.stem().string() + ".png";
        // The version's hash seeds the text's hash, so a change to either one gives a new value.
        uint64_t hash = HashString(text, HashString(kRasterVersion));
        if (cache.UpToDate(output, hash)) {
            ++context.skipped;
            continue;
        }
        Rasterise(text, size, context.out / output, where);
        // Recorded only after Rasterise returns; had it thrown, the cache would not list this
        // output as done.
        cache.Record(output, hash);
        ++context.baked;
    }

    // Comes after the loop because the borders are checked against the sizes gathered there.
    fs::path slices = folder / "slices.json";
    if (fs::exists(slices)) {
        CheckSlices(slices, sizes, fs::relative(slices, context.content.parent_path()).string());
        std::string text = ReadText(slices);
        fs::path out = context.out / "sprites" / "slices.json";
        // The existence test must come first, as ReadText throws on a missing file. Identical
        // content is not rewritten, which leaves the copy's modification time alone.
        if (!fs::exists(out) || ReadText(out) != text) std::ofstream(out, std::ios::binary) << text;
    }
}

// Ties the step's name to its function during static initialisation; BakeSprites is not called by
// name in this namespace.
BakeStep sprites("sprites", &BakeSprites);

}  // namespace

}  // namespace bake
