// contact-sheet OUT.png [--assets DIR] [--only TEXT,...] [--clip NAME --time SECONDS] [--cell PIXELS] [--fitting]
// Every baked model drawn by the game's own renderer: one row a creature (its three sizes, front and back,
// to one scale), a character with each hair style, front and back, and the hats in rows; labelled with the
// name and the triangles drawn. With --fitting, each character wears every hat of the hat shop instead, over
// the hair style the shop's settings give that hat.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace fs = std::filesystem;

namespace {

// Pixels under a picture for two lines of text, which main places 2 and 17 pixels below it.
constexpr int kLabel = 42;
// Applies to hats and props; the other kinds set their own row lengths.
constexpr int kPerRow = 9;
// Node names inside the character models. Draw switches these nodes on or off by name, and main
// cuts the first five characters for the label, so an entry must keep the "Hair_" prefix.
const char* const kHairStyles[] = {"Hair_Cropped", "Hair_Full", "Hair_Headphones", "Hair_Hidden", "Hair_Sleek"};

// One model on the sheet. `hair` is a full node name, or empty when no style is to be shown. The
// label is more than text: main picks a creature's size and the back view from how it ends.
struct Item {
    fs::path file;
    std::string hair, label;
    fs::path hat;  // worn on the HatAnchor joint, when given
};

// Filled by position in main, as in {{}, false, true}, so the order of the fields matters.
// Character rows share one scale as well.
struct Row {
    std::vector<Item> items;
    bool frontAndBack = false;
    bool oneScale = false;  // a creature's sizes share a scale, so that growth shows
};

// Starts inside out, so the first point measured replaces both corners; a model without vertices
// keeps lo above hi.
struct Bounds {
    qv::Vec3 lo{1e9f}, hi{-1e9f};
};

// Measures the vertices as stored, before any clip poses them, and with all the hair styles
// included. A pose that reaches further than the stored shape has just the margin main adds around
// it.
Bounds MeasureModel(const qv::ModelData& model) {
    Bounds b;
    // A prop's moving part (a blade, a lid) sits translated to its pivot; skinned meshes sit at the origin.
    for (auto& node : model.nodes) {
        if (node.mesh < 0) continue;
        // The condition groups as (skinned or has a parent): an unskinned root node alone is
        // shifted by its position. Rotation and scale are not applied.
        qv::Vec3 offset = node.skinned || node.parent >= 0 ? qv::Vec3(0) : node.position;
        for (auto& p : model.meshes[node.mesh].primitives)
            for (auto& v : p.mesh->positions) b.lo = glm::min(b.lo, v + offset), b.hi = glm::max(b.hi, v + offset);
    }
    return b;
}

// Counts what Draw leaves visible of the model itself; a worn hat is not included. With an empty
// `hair`, all Hair_ nodes are left out.
size_t DrawnTriangles(const qv::ModelData& model, const std::string& hair) {
    size_t count = 0;
    for (auto& node : model.nodes) {
        if (node.mesh < 0) continue;
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        if (node.name.rfind("Hair_", 0) == 0 && node.name != hair) continue;
        for (auto& p : model.meshes[node.mesh].primitives) count += p.mesh->TriangleCount();
    }
    return count;
}

/// One picture of `model` seen from `yaw` degrees about its front, `metres` tall, centred on `centre`.
qv::Image Draw(qv::Display& display, qv::Renderer& renderer, const qv::ModelPtr& model, const std::string& hair,
               const qv::ModelPtr& hat, const std::string& clip, float time, float yaw, float metres, qv::Vec3 centre) {
    // A new world for each picture, so no object, pose or light from the previous one can show up
    // in it.
    qv::World world;
    qv::AnimationSystem animation(world);  // without it no animator advances, and the pose stays at rest
    qv::Scene& scene = world.CreateScene("Sheet");
    qv::GameObject& root = qv::InstantiateModel(model, scene);
    // With an empty `hair` this switches off all the listed styles; a model without such nodes is
    // left as it is.
    for (const char* style : kHairStyles)
        if (auto* node = root.Find(style)) node->SetActive(hair == style);
    if (auto* animator = root.GetComponent<qv::Animator>(); animator && !clip.empty()) animator->Play(clip);

    // A loaded model keeps its front at +z; yaw 0 looks at its face.
    float a = glm::radians(yaw), pitch = glm::radians(14.0f);
    float fov = 30;
    // Puts `metres` exactly across the picture's height at the depth of `centre`: 2 metres at 30
    // degrees need 1 / tan(15°), about 3.73. Parts nearer the camera look larger, one reason why
    // main asks for more than the bare size.
    float distance = metres * 0.5f / std::tan(glm::radians(fov * 0.5f));
    qv::Vec3 from = centre + distance * qv::Vec3(std::sin(a) * std::cos(pitch), std::sin(pitch), std::cos(a) * std::cos(pitch));
    qv::GameObject& cam = scene.CreateObject("Camera");
    cam.SetPosition(from);
    cam.LookAt(centre);
    auto& camera = cam.AddComponent<qv::Camera>();
    camera.fovDegrees = fov;
    camera.nearClip = 0.1f;
    qv::GameObject& sun = scene.CreateObject("Sun");
    sun.SetEulerAngles({50, 30, 0});
    sun.AddComponent<qv::Sun>();

    // This tick runs even when `time` is 0. The loop then adds whole steps of 1/60 s and drops the
    // remainder: 0.04 s gives two more.
    world.Tick();
    float dt = 1.0f / 60;
    for (float t = 0; t + dt <= time; t += dt) world.Tick();
    // Comes after the ticks above, because the joint's matrix has to be read from the posed
    // skeleton.
    if (hat) {
        auto* animator = root.GetComponent<qv::Animator>();
        if (!animator) throw std::runtime_error(model->name + ": has no skeleton to wear a hat");
        qv::Mat4 anchor = animator->JointWorldMatrix("HatAnchor");
        qv::GameObject& worn = qv::InstantiateModel(hat, scene);
        // Column 3 of the matrix is its translation. The joint's rotation is not passed on, so the
        // hat keeps its own upright stance.
        worn.SetPosition(qv::Vec3(anchor[3]));
        world.Tick();
    }
    renderer.Draw(world, nullptr);
    // The pixels are copied out while the picture just drawn is still the display's content; the
    // next call draws over it.
    qv::Image image;
    display.ReadPixels(image);
    return image;
}

// Copies whole rows without clipping, so the image must fit inside the sheet at (left, top), and
// both must hold four bytes a pixel in the same order. Sheet rows are found through pitch, which
// may be wider than the pixels.
void Blit(SDL_Surface* sheet, const qv::Image& image, int left, int top) {
    for (int y = 0; y < image.Height(); ++y) {
        uint8_t* d = static_cast<uint8_t*>(sheet->pixels) + (top + y) * sheet->pitch + left * 4;
        std::memcpy(d, image.PixelAt(0, y), static_cast<size_t>(image.Width()) * 4);
        // Alpha is forced to opaque, whatever the renderer left there, so no picture becomes a
        // hole in the PNG.
        for (int x = 0; x < image.Width(); ++x) d[x * 4 + 3] = 255;
    }
}

// Without a font it does nothing, so a machine lacking it still gets a sheet, just unlabelled.
// Unlike Blit, SDL clips the text at the sheet's border.
void Text(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int left, int top, SDL_Color color) {
    if (!font || text.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!t) return;
    SDL_Rect at{left, top, t->w, t->h};
    SDL_BlitSurface(t, nullptr, sheet, &at);
    SDL_FreeSurface(t);
}

// The length is compared first: for a shorter `s` the unsigned subtraction would wrap and compare
// would throw.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Works in four stages: collect rows from the folders, check the clip, draw row by row into one
// surface, save it. Returns 1 when there is nothing to draw, the clip is missing, a model fails to
// load or the PNG cannot be written.
int main(int argc, char** argv) {
    CLI::App app{"Draws every baked model onto one labelled sheet with the game's renderer"};
    std::string out, assets = qv::AssetsRoot().string(), clip, only;
    float time = 0;
    int cell = 200;
    app.add_option("out", out, "the PNG to write")->required();
    app.add_option("--assets", assets, "the baked assets folder");
    app.add_option("--clip", clip, "pose every model in this clip (Idle, Running...)");
    app.add_option("--time", time, "seconds into the clip");
    app.add_option("--only", only, "only models whose name contains one of these, separated by commas");
    app.add_option("--cell", cell, "pixels a picture")->check(CLI::Range(32, 1024));
    bool fitting = false;
    app.add_flag("--fitting", fitting, "every character in every hat, over the hair the hat shop gives it");
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> wanted;
    // Runs while from <= size, so an empty --only still yields one empty piece, which is found in
    // any name and lets all models through. "a,b" yields "a" and "b"; "a," also yields an empty
    // piece and so matches everything.
    for (size_t from = 0; from <= only.size();) {
        size_t comma = std::min(only.find(',', from), only.size());
        wanted.push_back(only.substr(from, comma - from));
        from = comma + 1;
    }
    auto isWanted = [&](const std::string& stem) {
        return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return stem.find(w) != std::string::npos; });
    };

    fs::path root = fs::path(assets) / "models";
    std::vector<fs::path> hats;
    if (fs::is_directory(root / "hats"))
        for (auto& e : fs::directory_iterator(root / "hats"))
            if (e.path().extension() == ".glb") hats.push_back(e.path());
    // Directory order is unspecified; sorting makes repeated runs give the same sheet. This list
    // ignores --only, so characters can wear hats the filter leaves out.
    std::sort(hats.begin(), hats.end());
    std::vector<Row> rows;
    for (const char* kind : {"creatures", "characters", "hats", "props"}) {
        if (!fs::is_directory(root / kind)) continue;
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(root / kind))
            if (e.path().extension() == ".glb" && isWanted(e.path().stem().string())) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::string k = kind;
        if (k == "creatures") {
            std::map<std::string, std::vector<Item>> types;
            for (auto& f : files) {
                std::string stem = f.stem().string();
                // Groups by the name up to the last underscore: "Blob_Small" and "Blob_Large" both
                // land under "Blob".
                types[stem.substr(0, stem.rfind('_'))].push_back({f, "", stem, {}});
            }
            for (auto& [type, items] : types) {
                Row row{{}, true, true};
                // The sorted files come as Large, Medium, Small, so the row is rebuilt by suffix
                // to show growth from left to right.
                for (const char* size : {"_Small", "_Medium", "_Large"})
                    for (auto& i : items)
                        if (EndsWith(i.label, size)) row.items.push_back(i);
                rows.push_back(row);
            }
        } else if (k == "characters" && fitting) {
            // The hat shop's settings name each hat's hair style: "Assets/Resources/models/hats/Crown.glb" -> "Sleek".
            std::map<std::string, std::string> hairOf;
            std::ifstream in(fs::path(assets) / "settings" / "SkinShopSettings.json");
            // Parsing without exceptions: a missing or broken file gives a value that is not an
            // object. The map then stays empty, no hat is matched and the characters add no rows.
            const nlohmann::json shop = nlohmann::json::parse(in, nullptr, false);
            if (shop.is_object())
                for (const auto& bundle : shop.value("Bundles", nlohmann::json::array()))
                    for (const auto& item : bundle.value("Items", nlohmann::json::array()))
                        hairOf[fs::path(item["PrefabReference"].value("m_AssetPath", "")).stem().string()] =
                            item.value("HairStyle", "Cropped");
            for (auto& f : files) {
                Row row{{}, false, true};
                for (const fs::path& hat : hats) {
                    // A hat the shop does not list has no hair style to go with, so it is passed
                    // over.
                    auto found = hairOf.find(hat.stem().string());
                    if (found == hairOf.end()) continue;
                    row.items.push_back({f, "Hair_" + found->second, f.stem().string() + ": " + hat.stem().string(), hat});
                    // Rows break at six hats. The row is copied before its items are cleared, and
                    // its flags carry over to the next one.
                    if (row.items.size() == 6) rows.push_back(row), row.items.clear();
                }
                if (!row.items.empty()) rows.push_back(row);
            }
        } else if (k == "characters") {
            for (auto& f : files) {
                // The back view is an item of its own here, not frontAndBack, which would double
                // the row's pictures. Five styles, the back and up to three hats make at most nine
                // columns.
                Row row{{}, false, true};
                for (const char* h : kHairStyles) row.items.push_back({f, h, f.stem().string() + " " + std::string(h + 5), {}});
                row.items.push_back({f, "Hair_Full", f.stem().string() + " back", {}});
                // Each character tries on different hats, so every hat is seen on some head.
                size_t first = (rows.size() * 3) % std::max<size_t>(1, hats.size());
                // rows.size() grows by one per character, so the start moves on by three hats:
                // with 10 hats, row 5 starts at 15 % 10 = 5 and row 6 at 8, wrapping to 8, 9, 0.
                // The second condition stops a hat from repeating when there are fewer than three.
                for (size_t h = 0; h < 3 && h < hats.size(); ++h) {
                    const fs::path& hat = hats[(first + h) % hats.size()];
                    row.items.push_back({f, "Hair_Cropped", f.stem().string() + " in " + hat.stem().string(), hat});
                }
                rows.push_back(row);
            }
        } else {
            // Hats and props keep both flags false: seen from the front, each scaled to fill its
            // own cell.
            Row row;
            for (auto& f : files) {
                row.items.push_back({f, "", f.stem().string(), {}});
                if (row.items.size() == kPerRow) rows.push_back(row), row.items.clear();
            }
            if (!row.items.empty()) rows.push_back(row);
        }
    }
    if (rows.empty()) {
        if (only.empty())
            std::fprintf(stderr, "contact-sheet: no models under %s\n", root.string().c_str());
        else
            std::fprintf(stderr, "contact-sheet: --only %s: no model under %s has a name containing it\n", only.c_str(),
                         root.string().c_str());
        return 1;
    }

    // Every model with a skeleton must have the clip asked for, before anything is drawn; props and hats have no
    // skeleton and stand still.
    if (!clip.empty()) {
        std::vector<fs::path> files;
        for (auto& row : rows)
            for (auto& item : row.items) files.push_back(item.file);
        std::sort(files.begin(), files.end());
        // One character file stands behind many items; loading it once is enough here. std::unique
        // removes neighbours alone, hence the sort.
        files.erase(std::unique(files.begin(), files.end()), files.end());
        for (auto& f : files) {
            try {
                qv::ModelPtr model = qv::ModelLoader::LoadFile(f);
                if (model->skeleton && !model->FindClip(clip)) {
                    std::fprintf(stderr, "contact-sheet: --clip %s: %s has no clip of that name\n", clip.c_str(),
                                 f.string().c_str());
                    return 1;
                }
            } catch (const std::exception&) {
                // Reported where the row is drawn.
            }
        }
    }

    // The window is exactly one cell, the step by which Blit's targets are laid out on the sheet.
    qv::Display display({.title = "contact sheet", .size = {cell, cell}, .samples = 4, .vsync = false, .resizable = false});
    qv::Renderer renderer(display);
    // Not fatal: with no library or font file TTF_OpenFont returns null, and Text then draws
    // nothing.
    if (TTF_Init() != 0) std::fprintf(stderr, "contact-sheet: no labels: %s\n", TTF_GetError());
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", 15);
    // As wide as the widest row, so that a sheet of creatures alone has no empty margin.
    size_t columns = 1;
    // An item shown front and back takes two columns, so a creature's three sizes make six.
    for (auto& row : rows) columns = std::max(columns, row.items.size() * (row.frontAndBack ? 2 : 1));
    int width = cell * static_cast<int>(columns);
    int height = static_cast<int>(rows.size()) * (cell + kLabel);
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which Blit relies on when it
    // copies rows and sets the fourth byte.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 246, 244, 255, 255));

    int failures = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        std::vector<qv::ModelPtr> models;
        float tallest = 0;
        for (auto& item : row.items) {
            try {
                models.push_back(qv::ModelLoader::LoadFile(item.file));
                Bounds b = MeasureModel(*models.back());
                // Height is taken from y = 0, not from the lowest vertex, because a shared scale
                // stands the models on common ground.
                float top = b.hi.y;
                if (!item.hat.empty()) {
                    // The hat sits on the crown, partly over the head: leave room above it.
                    Bounds h = MeasureModel(*qv::ModelLoader::LoadFile(item.hat));
                    // Half the hat's height is added: a head at 1.8 m with a 0.4 m hat counts as
                    // 2.0 m.
                    top += 0.5f * (h.hi.y - h.lo.y);
                }
                // Width and depth compete with height, so a long, low creature still fits its
                // square cell.
                tallest = std::max({tallest, top, b.hi.z - b.lo.z, b.hi.x - b.lo.x});
            } catch (const std::exception& e) {
                std::fprintf(stderr, "contact-sheet: %s\n", e.what());
                // Counts items, not files, and goes on: the other models are still drawn, and the
                // exit code reports the loss at the end.
                ++failures;
                models.push_back(nullptr);
            }
        }
        int top = static_cast<int>(r) * (cell + kLabel);
        for (size_t i = 0; i < models.size(); ++i) {
            if (!models[i]) continue;
            const Item& item = row.items[i];
            Bounds b = MeasureModel(*models[i]);
            float metres = row.oneScale ? tallest * 1.22f : std::max({b.hi.y - b.lo.y, b.hi.x - b.lo.x, b.hi.z - b.lo.z}) * 1.25f;
            // On a shared scale the centre sits at 0.4 of the height, which puts the ground at one
            // level along the row. With tallest = 2, metres is 2.44 and the view runs from about
            // -0.24 to 2.20 at the centre's depth. Otherwise the model's own middle is used.
            qv::Vec3 centre = row.oneScale ? qv::Vec3(0, metres * 0.4f, 0) : (b.lo + b.hi) * 0.5f;
            int views = row.frontAndBack ? 2 : 1;
            bool back = EndsWith(item.label, " back");
            for (int k = 0; k < views; ++k) {
                // Both angles are off the straight front (0) and back (180), so some of the side
                // shows as well.
                float yaw = (k == 1 || back) ? 160.0f : 30.0f;
                // In pairs, item 1 seen from the back takes column 1 * 2 + 1 = 3.
                int left = static_cast<int>(row.frontAndBack ? i * 2 + k : i) * cell;
                qv::ModelPtr hat = item.hat.empty() ? nullptr : qv::ModelLoader::LoadFile(item.hat);
                Blit(sheet, Draw(display, renderer, models[i], item.hair, hat, clip, time, yaw, metres, centre), left, top);
            }
            // A pair shares one label, under its front view.
            int left = static_cast<int>(row.frontAndBack ? i * 2 : i) * cell;
            Text(sheet, font, item.label, left + 6, top + cell + 2, {0x24, 0x14, 0x46, 255});
            Text(sheet, font, fmt::format("{} tris", DrawnTriangles(*models[i], item.hair)), left + 6, top + cell + 17,
                 {0x50, 0x40, 0x80, 255});
        }
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "contact-sheet: %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("contact-sheet: %zu rows to %s\n", rows.size(), out.c_str());
    // The sheet is written even when models failed to load; a script learns of it from the exit
    // code.
    return failures ? 1 : 0;
}
