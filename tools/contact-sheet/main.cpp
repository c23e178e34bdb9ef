// contact-sheet OUT.png [--assets DIR] [--clip NAME --time SECONDS]
// Every baked model, front and back, one row a creature (its three sizes side by side, to one scale),
// a character with each hair style, the hats in rows; labelled with name and triangles.
#include "tools/contact-sheet/SheetModel.h"
#include "tools/contact-sheet/SoftwareRenderer.h"

#include "engine/assets/AssetPaths.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace fs = std::filesystem;

namespace {

int kCell = 200;
constexpr int kLabel = 34;
constexpr int kPerRow = 6;

struct Item {
    fs::path file;
    std::string hair, label;
};

void Blit(SDL_Surface* sheet, const std::vector<uint8_t>& rgba, int size, int left, int top) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* s = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            if (s[3] == 0) continue;
            uint8_t* d = static_cast<uint8_t*>(sheet->pixels) + (top + y) * sheet->pitch + (left + x) * 4;
            float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a));
        }
}

void Text(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int left, int top, SDL_Color color) {
    if (!font || text.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!t) return;
    SDL_Rect at{left, top, t->w, t->h};
    SDL_BlitSurface(t, nullptr, sheet, &at);
    SDL_FreeSurface(t);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders every baked model onto one labelled sheet"};
    std::string out, assets = qv::AssetsRoot().string(), clip, only;
    float time = 0;
    app.add_option("out", out, "the PNG to write")->required();
    app.add_option("--assets", assets, "the baked assets folder");
    app.add_option("--clip", clip, "pose every model at this clip (Idle, Running...)");
    app.add_option("--time", time, "seconds into the clip");
    app.add_option("--only", only, "only models whose name contains this");
    app.add_option("--cell", kCell, "pixels a picture");
    CLI11_PARSE(app, argc, argv);

    fs::path root = fs::path(assets) / "models";
    std::vector<std::vector<Item>> rows;
    std::map<std::string, std::vector<Item>> creatures;
    for (const char* kind : {"creatures", "characters", "hats", "props"}) {
        if (!fs::is_directory(root / kind)) continue;
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(root / kind))
            if (e.path().extension() == ".glb" && e.path().stem().string().find(only) != std::string::npos) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::string k = kind;
        if (k == "creatures") {
            for (auto& f : files) {
                std::string stem = f.stem().string();
                creatures[stem.substr(0, stem.rfind('_'))].push_back({f, "", stem});
            }
            for (auto& [type, items] : creatures) {
                // Small, Medium, Large in order, whatever the file names sort as.
                std::vector<Item> ordered;
                for (const char* s : {"_Small", "_Medium", "_Large"})
                    for (auto& i : items)
                        if (i.label.size() > std::strlen(s) && i.label.compare(i.label.size() - std::strlen(s), std::strlen(s), s) == 0) ordered.push_back(i);
                rows.push_back(ordered);
            }
        } else if (k == "characters") {
            for (auto& f : files) {
                std::vector<Item> row;
                for (const char* h : {"Hair_Cropped", "Hair_Full", "Hair_Headphones", "Hair_Hidden", "Hair_Sleek"})
                    row.push_back({f, h, f.stem().string() + " " + std::string(h + 5)});
                rows.push_back(row);
            }
        } else {
            std::vector<Item> row;
            for (auto& f : files) {
                row.push_back({f, "", f.stem().string()});
                if (row.size() == kPerRow) rows.push_back(row), row.clear();
            }
            if (!row.empty()) rows.push_back(row);
        }
    }
    if (rows.empty()) {
        std::fprintf(stderr, "contact-sheet: no models under %s\n", root.string().c_str());
        return 1;
    }

    if (TTF_Init() != 0) std::fprintf(stderr, "contact-sheet: no text: %s\n", TTF_GetError());
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", 15);
    // A creature row shows front and back of each size; other rows show one view an item.
    int width = kCell * kPerRow;
    int height = static_cast<int>(rows.size()) * (kCell + kLabel);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // The game's quiet sky: pale blue to near white, repeated a row.
        float t = float(y % (kCell + kLabel)) / (kCell + kLabel);
        uint8_t* line = static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch;
        for (int x = 0; x < width; ++x) {
            line[x * 4 + 0] = uint8_t(196 + 40 * t);
            line[x * 4 + 1] = uint8_t(222 + 24 * t);
            line[x * 4 + 2] = 250;
            line[x * 4 + 3] = 255;
        }
    }
    int failures = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto& row = rows[r];
        std::vector<sheet::SheetModel> models;
        float tallest = 0;
        for (auto& item : row) {
            try {
                models.push_back(sheet::LoadSheetModel(item.file, item.hair, clip, time));
                tallest = std::max({tallest, models.back().hi.y, models.back().hi.z - models.back().lo.z});
            } catch (const std::exception& e) {
                std::fprintf(stderr, "contact-sheet: %s\n", e.what());
                ++failures;
                models.emplace_back();
            }
        }
        bool creature = row.size() <= 3 && row.front().file.parent_path().filename() == "creatures";
        int top = static_cast<int>(r) * (kCell + kLabel);
        for (size_t i = 0; i < models.size(); ++i) {
            auto& m = models[i];
            if (m.vertices.empty()) continue;
            sheet::View v;
            v.metresAcross = std::max(0.5f, tallest * 1.15f);
            v.centre = glm::vec3(0, v.metresAcross * 0.42f, 0);
            if (!creature) v.centre = (m.lo + m.hi) * 0.5f, v.metresAcross = std::max(m.hi.y - m.lo.y, std::max(m.hi.x - m.lo.x, m.hi.z - m.lo.z)) * 1.3f;
            int views = creature ? 2 : 1;
            for (int k = 0; k < views; ++k) {
                v.yaw = k == 0 ? 35.0f : 165.0f;
                int left = static_cast<int>(creature ? i * 2 + k : i) * kCell;
                Blit(sheet, sheet::Render(m, v, kCell), kCell, left, top);
            }
            int left = static_cast<int>(creature ? i * 2 : i) * kCell;
            Text(sheet, font, row[i].label, left + 6, top + kCell + 2, {0x24, 0x14, 0x46, 255});
            Text(sheet, font, fmt::format("{} tris", m.triangles), left + 6, top + kCell + 17, {0x50, 0x40, 0x80, 255});
        }
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "contact-sheet: %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("contact-sheet: %zu rows to %s\n", rows.size(), out.c_str());
    return failures ? 1 : 0;
}
