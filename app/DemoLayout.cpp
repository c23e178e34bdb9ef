/*
 * Fills a scene with a display piece: a track with animated runners, gates and gems, sky, sun,
 * camera, a far city and a heads-up display. BuildDemoScene places most solid objects through
 * Place, while Element, Picture and Label build on one another to make the interface. Meshes and
 * materials are shared pointers and colour can be set per renderer, so many objects use one mesh
 * and one material. Positions are in metres, with the running deck's top at y = 0 and the track
 * stretching along z.
 */
#include "app/DemoLayout.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Sun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayer.h"

#include <memory>

using namespace qv;

namespace {

constexpr float kTrackHalfWidth = 4.0f;  // metres
constexpr float kTrackLength = 180.0f;
constexpr float kCityDepth = -95.0f;     // the city's ground lies this far below the track

/// sRGB hex to linear colour, so colours can be picked as an artist would.
Vec4 Hex(uint32_t rgb, float alpha = 1) {
    // The sRGB curve is straight near black and a power curve above that. 0x80 is 128 / 255 =
    // 0.502 and becomes about 0.216, while 0 and 0xFF stay 0 and 1. Alpha is not a colour and
    // passes unchanged.
    auto channel = [](uint32_t v) {
        float c = float(v) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {channel((rgb >> 16) & 255), channel((rgb >> 8) & 255), channel(rgb & 255), alpha};
}

// The data is moved, not copied, and is const from then on, so renderers sharing it cannot change
// each other's shape.
MeshPtr Share(MeshData mesh) { return std::make_shared<const MeshData>(std::move(mesh)); }

MaterialPtr MakeMaterial(const char* name, float gloss, float rim, float power = 48) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->gloss = gloss;
    m->rim = rim;
    m->glossPower = power;
    return m;
}

/// The deck: one merged mesh of the running surface, lane lines, striped curbs and the girders below.
MeshData TrackMesh() {
    MeshData track;
    const Vec4 deck = Hex(0xE4DDF4), lane = Hex(0xFFFFFF), curbA = Hex(0xFF5C9A), curbB = Hex(0xFFFFFF);
    const Vec4 girder = Hex(0xB9A8E8);
    // Boxes are given by half sizes. With a half length of 90 centred at z = 80 the deck runs from
    // z = -10 to 170, and centring it 0.35 below zero puts its top at y = 0.
    MeshShapes::Append(track, MeshShapes::Box({kTrackHalfWidth, 0.35f, kTrackLength * 0.5f}, deck),
                       glm::translate(Mat4(1), Vec3(0, -0.35f, kTrackLength * 0.5f - 10)));
    // The lines at x = -1.33 and 1.33 split the 8 m deck into three equal lanes. Dashes are 3.2 m
    // long and start every 6 m; their tops stand 0.015 above the deck, so the two surfaces do not
    // compete for the same depth.
    for (float x : {-kTrackHalfWidth / 3, kTrackHalfWidth / 3})
        for (float z = -8; z < kTrackLength - 10; z += 6)
            MeshShapes::Append(track, MeshShapes::Box({0.08f, 0.01f, 1.6f}, lane),
                               glm::translate(Mat4(1), Vec3(x, 0.005f, z)));
    // Counts rows, not blocks, so both sides have the same colour at the same z; row 0 is white.
    // The loop's step of 2 equals a block's length, which leaves no gaps.
    int stripe = 0;
    for (float z = -10; z < kTrackLength - 10; z += 2, ++stripe)
        for (float side : {-1.0f, 1.0f})
            MeshShapes::Append(track, MeshShapes::Box({0.25f, 0.22f, 1.0f}, stripe % 2 ? curbA : curbB),
                               glm::translate(Mat4(1), Vec3(side * (kTrackHalfWidth + 0.25f), 0.0f, z + 1)));
    // A keel under the deck so it reads as a bridge in the sky, not a floating sheet.
    MeshShapes::Append(track, MeshShapes::Box({kTrackHalfWidth * 0.6f, 0.9f, kTrackLength * 0.5f}, girder),
                       glm::translate(Mat4(1), Vec3(0, -1.6f, kTrackLength * 0.5f - 10)));
    // Runs after the last Append so that it sees the whole merged track, curbs and keel included;
    // a box appended later would miss it.
    MeshShapes::Gradient(track, Vec4(0.85f, 0.85f, 0.9f, 1), Vec4(1));
    return track;
}

// Mesh and material come in by value and move on into the renderer: pass a kept pointer to share
// one among objects, or a fresh one for a single use.
GameObject& Place(Scene& scene, const char* name, Vec3 position, MeshPtr mesh, MaterialPtr material,
                  bool outline = false) {
    GameObject& o = scene.CreateObject(name);
    o.SetPosition(position);
    auto& r = o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    if (outline) r.SetOutline(true, 4.0f);
    return o;
}

/// Interface colours of the kit: dark violet outlines, white type.
const Vec4 kOutline{0.141f, 0.078f, 0.275f, 1};
const Vec4 kWhite{1, 1, 1, 1};

ui::RectTransform& Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 position) {
    auto& rt = parent.CreateChild(name).AddComponent<ui::RectTransform>();
    // Both anchors sit on one point, so the element does not stretch with its parent and the size
    // delta is simply its size.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

ui::Image& Picture(GameObject& parent, const char* name, ui::SpriteLibrary& sprites, const char* sprite, Vec2 anchor,
                   Vec2 pivot, Vec2 size, Vec2 position) {
    auto& image = Element(parent, name, anchor, pivot, size, position).Owner().AddComponent<ui::Image>();
    image.SetSprite(sprites.Get(sprite));
    // A sprite with a border is sliced, so its corners keep their shape when the element is
    // stretched. One without a border is drawn whole, and there the aspect is kept instead.
    image.SetType(image.GetSprite().HasBorder() ? ui::Image::Type::Sliced : ui::Image::Type::Simple);
    image.SetPreserveAspect(!image.GetSprite().HasBorder());
    return image;
}

ui::Text& Label(GameObject& parent, const char* text, float size, Vec2 areaSize, Vec2 position = {0, 0}) {
    auto& label = Element(parent, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, areaSize, position).Owner().AddComponent<ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kWhite);
    // The outline grows with the type: 7.2 at size 60 and 11.52 at size 96.
    label.SetOutline(kOutline, size * 0.12f);
    label.SetAlignment(ui::Text::HAlign::Center, ui::Text::VAlign::Middle);
    // Labels lie on top of buttons; as a raycast target this one would take the tap meant for the
    // button beneath.
    label.SetRaycastTarget(false);
    return label;
}

/// The heads-up display over the demo: the gem balance, the level ribbon, settings, and a start button.
void BuildDemoHud(Scene& scene) {
    ui::SpriteLibrary sprites;
    GameObject& root = scene.CreateObject("Hud");
    root.AddComponent<ui::Canvas>().SetLayer(ui::UiLayer::HeadsUp);
    root.AddComponent<ui::RectTransform>();

    // Anchor and pivot name the same corner, with y counted upwards, so the offset is the margin:
    // 40 in from the left edge and 70 down from the top.
    auto& settings = Picture(root, "Settings", sprites, "button_square_blue", {0, 1}, {0, 1}, {150, 150}, {40, -70});
    settings.Owner().AddComponent<ui::Button>();
    Picture(settings.Owner(), "Icon", sprites, "icon_settings", {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, 8})
        .SetRaycastTarget(false);

    auto& balance = Picture(root, "GemsBalance", sprites, "balance_back", {1, 1}, {1, 1}, {330, 110}, {-40, -90});
    balance.SetRaycastTarget(false);
    // Centred on the panel's left edge and moved 10 to the right: 120 wide, it runs from -50 to 70
    // and so juts out of the panel.
    Picture(balance.Owner(), "Gem", sprites, "icon_gem", {0, 0.5f}, {0.5f, 0.5f}, {120, 120}, {10, 4})
        .SetRaycastTarget(false);
    Label(balance.Owner(), "1,250", 60, {220, 100}, {40, 4});

    auto& ribbon = Picture(root, "LevelRibbon", sprites, "ribbon_red", {0.5f, 1}, {0.5f, 1}, {620, 170}, {0, -250});
    ribbon.SetRaycastTarget(false);
    Label(ribbon.Owner(), "LEVEL 1", 84, {520, 130}, {0, 14});

    auto& play = Picture(root, "Play", sprites, "button_green", {0.5f, 0}, {0.5f, 0}, {620, 200}, {0, 120});
    play.Owner().AddComponent<ui::Button>();
    auto& caption = Label(play.Owner(), "PLAY", 96, {560, 150}, {0, 14});
    // The button answers: a player tapping it should see that it heard them.
    play.Owner().GetComponent<ui::Button>()->onClick.Subscribe(play.Owner(), [label = Handle<ui::Text>(&caption)] {
        // The handle turns false once the label is destroyed, so a late tap changes nothing.
        if (label) label->SetText("GO!");
    });
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    // Random layout of the city from a fixed seed: the demo looks the same on every start.
    Random rng(20270131);

    auto& env = scene.CreateObject("Environment").AddComponent<Environment>();
    env.settings.skyTop = Vec3(Hex(0x3D8BFF));
    env.settings.skyBottom = Vec3(Hex(0xCFE6FF));
    env.settings.fogColor = Vec3(Hex(0xD6E7FF));
    env.settings.fogStart = 30;
    env.settings.fogEnd = 260;
    env.settings.fogDensity = 0.9f;
    // Lies between the deck at 0 and the city's ground at -95, so only buildings taller than 50 m
    // rise past it; the tallest can reach -95 + 70 = -25.
    env.settings.hazeHeight = -45;
    env.settings.ambient = {0.05f, 0.05f, 0.08f};

    GameObject& sunObject = scene.CreateObject("Sun");
    sunObject.SetEulerAngles({52, 35, 0});
    auto& sun = sunObject.AddComponent<Sun>();
    sun.shadowDistance = 40;
    sun.lightColor = {1.0f, 0.97f, 0.92f};

    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.SetPosition({0, 7.0f, -7.5f});
    cameraObject.LookAt({0, 0.8f, 8});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fovDegrees = 52;
    camera.nearClip = 0.5f;
    // Has to stay beyond the last row of buildings, which can reach z = 600 + 3 + 8 = 611.
    camera.farClip = 700;

    auto vinyl = MakeMaterial("demo/vinyl", 0.8f, 0.4f, 110);
    auto matte = MakeMaterial("demo/matte", 0.12f, 0.15f, 16);
    auto city = MakeMaterial("demo/city", 0.05f, 0.05f, 8);

    Place(scene, "Track", {0, 0, 0}, Share(TrackMesh()), matte).GetComponent<MeshRenderer>()->SetCastsShadows(true);

    // The hero and its squad: baked models, running away from the camera as the player sees them.
    ModelCache models;
    // Loads a model, stands it at a point and starts its run. A model without an Animator is
    // placed all the same, just not animated.
    auto spawn = [&](const std::string& path, Vec3 at, float scale, float phase) -> GameObject& {
        GameObject& o = InstantiateModel(models.Load(path), scene);
        o.SetPosition(at);
        o.SetLocalScale(Vec3(scale));
        for (auto* r : o.GetComponentsInChildren<MeshRenderer>(true)) r->SetOutline(true, 3.0f);
        if (auto* animator = o.GetComponent<Animator>()) {
            animator->Play("Running", 0, true);
            animator->Advance(phase);  // out of step, as a crowd runs
        }
        return o;
    };
    GameObject& hero = spawn("models/characters/Kiko.glb", {0, 0, 5.5f}, 1.0f, 0);
    // Each name is searched for from the hero's direct children downwards, and a name that is not
    // found is passed over.
    for (const char* hair : {"Hair_Cropped", "Hair_Headphones", "Hair_Sleek"})
        for (size_t i = 0; i < hero.ChildCount(); ++i)
            if (GameObject* node = hero.Child(i).Find(hair)) node->SetActive(false);
    const std::pair<const char*, Vec3> squad[] = {{"Cat", {-1.5f, 0, 4.6f}},
                                                  {"Blossom", {1.5f, 0, 4.8f}},
                                                  {"Bumble", {-0.8f, 0, 3.0f}},
                                                  {"Dog", {0.9f, 0, 2.8f}}};
    // The squad's start offsets become 0.1, 0.23, 0.36 and 0.49, while the hero starts at 0.
    float phase = 0.1f;
    for (auto& [type, at] : squad) {
        spawn(std::string("models/creatures/") + type + "_Small.glb", at, 1.35f, phase);
        phase += 0.13f;
    }

    // Gates ahead: a frame with a soft glowing panel, one good and one bad.
    auto ring = Share(MeshShapes::Torus(1.7f, 0.22f, Vec4(1), 40, 14));
    auto panel = Share(MeshShapes::Box({1.45f, 1.45f, 0.03f}, Vec4(1)));
    // A copy, so that the changes below leave vinyl, which the frames, gems and balls use, as it
    // is.
    auto glow = std::make_shared<Material>(*vinyl);
    glow->name = "demo/gate_glow";
    glow->blend = BlendMode::Transparent;
    glow->unlit = true;
    glow->gloss = 0;
    glow->rim = 0;
    const std::pair<float, uint32_t> gates[] = {{-2.0f, 0x3DDC84}, {2.0f, 0xFF5A6E}};
    // Ring and panel share a centre, so the panel fills the frame. Both meshes are white and get
    // the gate's colour through _Color, the panel at alpha 0.35.
    for (auto [x, colour] : gates) {
        GameObject& frame = Place(scene, "Gate", {x, 1.9f, 22}, ring, vinyl);
        frame.GetComponent<MeshRenderer>()->Properties().SetColor("_Color", Hex(colour));
        GameObject& p = Place(scene, "GatePanel", {x, 1.9f, 22}, panel, glow);
        auto& pr = *p.GetComponent<MeshRenderer>();
        pr.Properties().SetColor("_Color", Hex(colour, 0.35f));
        pr.Properties().SetFloat("_AlphaStart", 0.55f);
        pr.SetCastsShadows(false);
    }

    // Gems in a row and an arc, spinning diamonds: shared mesh and material, so one draw for all.
    MeshData gemData = MeshShapes::Sphere(0.28f, Vec4(1), 4, 2);
    auto gem = Share(std::move(gemData));
    for (int i = 0; i < 10; ++i) {
        // Gems stand 1.6 m apart along z, from 9 to 23.4. The sine carries x from 0 to about 1.79
        // at i = 3 and over to -1.75 at i = 9.
        float z = 9 + i * 1.6f;
        float x = std::sin(i * 0.55f) * 1.8f;
        GameObject& g = Place(scene, "Gem", {x, 0.6f, z}, gem, vinyl);
        g.SetLocalScale({1, 1.5f, 1});
        g.SetEulerAngles({0, 20.0f * i, 0});
        g.GetComponent<MeshRenderer>()->Properties().SetColor("_Color", Hex(0xFFD23F));
    }
    GameObject& sparkle = scene.CreateObject("GemSparkles");
    sparkle.SetPosition({0.3f, 0.8f, 9});
    auto& fx = sparkle.AddComponent<ParticleEmitter>(ParticleEmitter::Sparkles());
    fx.SetEmitting(true);

    // Big glossy balls and a pillar at the sides: placeholder obstacles.
    auto ball = Share(MeshShapes::Sphere(0.9f, Vec4(1), 32, 20));
    // The centre's height equals the radius of 0.9, so the balls rest on the deck.
    const std::pair<Vec3, uint32_t> balls[] = {{{-2.4f, 0.9f, 34}, 0x36C5F0}, {{2.2f, 0.9f, 40}, 0xFF8A3D}};
    for (auto [at, colour] : balls) Place(scene, "Ball", at, ball, vinyl).GetComponent<MeshRenderer>()->Properties().SetColor("_Color", Hex(colour));
    auto pillar = Share(MeshShapes::Cylinder(0.5f, 2.4f, Vec4(1), 28));
    Place(scene, "Pillar", {0, 1.2f, 48}, pillar, vinyl).GetComponent<MeshRenderer>()->Properties().SetColor("_Color", Hex(0xB06BFF));

    // The city far below: one box mesh, hundreds of renderers, a colour each, drawn in one instanced call.
    auto block = Share(MeshShapes::Box({0.5f, 0.5f, 0.5f}, Vec4(1)));
    const uint32_t cityColours[] = {0x9DB4F0, 0xC3B5F2, 0x8EC3EC, 0xD9CCF5, 0x86A0E8, 0xAFD2F2};
    // A grid of 29 by 35 cells, 20 m apart; about three in ten stay empty, which leaves around 710
    // buildings.
    for (int gx = -14; gx <= 14; ++gx)
        for (int gz = -4; gz <= 30; ++gz) {
            // Every draw moves the generator on, so adding, dropping or reordering one changes the
            // buildings that follow.
            if (rng.Range(0.0f, 1.0f) < 0.3f) continue;
            float w = rng.Range(8.0f, 16.0f), dpt = rng.Range(8.0f, 16.0f), h = rng.Range(12.0f, 70.0f);
            // Halves about every second building in the three middle columns, below the track: 60
            // m becomes 30 m. The column test comes first, so the outer columns skip this draw.
            if (std::abs(gx) <= 1 && rng.Range(0.0f, 1.0f) < 0.5f) h *= 0.5f;
            GameObject& b = scene.CreateObject("Building");
            // The centre sits half a height above the ground, so all bases share one level: at h =
            // 40 the building spans -95 to -55.
            b.SetPosition({gx * 20.0f + rng.Range(-3.0f, 3.0f), kCityDepth + h * 0.5f, gz * 20.0f + rng.Range(-3.0f, 3.0f)});
            b.SetLocalScale({w, h, dpt});
            auto& r = b.AddComponent<MeshRenderer>(block, city);
            r.SetCastsShadows(false);
            // The bound 6 is the number of entries in cityColours; change the two together.
            r.Properties().SetColor("_Color", Hex(cityColours[rng.RangeInt(0, 6)]));
        }

    BuildDemoHud(scene);
}
