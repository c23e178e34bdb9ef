/*
 * Builds the advertising boards from primitive meshes in code. The three public builders differ
 * only in view type, object name and frame colour, and share one template that assembles the
 * frame, rotors and pop tweens and hands them to the view. Each board is left inactive with no
 * network set, so whoever builds it must supply the network, switch it on and initialise it.
 * Registration puts the same builders in the catalogue under the names given to their root
 * objects.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scene.h"
#include "framework/animation/Easing.h"
#include "framework/animation/TweenScale.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/services/liveads/LiveAdsBaseView.h"

#include <memory>

namespace Game {

namespace {

// A glossy vinyl drone carrying the board: a frame in the network's colour, white hub and mast, candy blades.
// The colours tell an operator at a glance which network the in-world mode picked.
const qv::Vec4 kAdvertyFrame{0.36f, 0.20f, 0.78f, 1};
const qv::Vec4 kAnzuFrame{0.10f, 0.58f, 0.62f, 1};
const qv::Vec4 kGadsmeFrame{0.92f, 0.42f, 0.24f, 1};
const qv::Vec4 kHub{0.97f, 0.96f, 1.0f, 1};
const qv::Vec4 kBlade{1.0f, 0.42f, 0.62f, 1};

// Carries only the surface finish. Colours are passed to the meshes, which lets one material serve
// every part of a board; each call makes a new one, so boards do not share it.
qv::MaterialPtr Vinyl() {
    auto material = std::make_shared<qv::Material>();
    material->name = "liveads/vinyl";
    material->gloss = 0.8f;
    material->glossPower = 110;
    material->rim = 0.4f;
    return material;
}

// Takes the mesh by value and moves it into shared, constant storage for the renderer. The
// position is relative to the parent, and every part gets the same outline.
qv::GameObject& Part(qv::GameObject& parent, const char* name, qv::MeshData mesh, const qv::MaterialPtr& material,
                     qv::Vec3 position) {
    qv::GameObject& part = parent.CreateChild(name);
    part.SetLocalPosition(position);
    auto& renderer = part.AddComponent<qv::MeshRenderer>(std::make_shared<const qv::MeshData>(std::move(mesh)), material);
    renderer.SetOutline(true, 3.0f);
    return part;
}

// Returns the rotor, which holds only the hub and blades; the mast hangs on the parent and so
// stays still when the rotor is turned. With a face height of 0.9, top is 0.45 + 0.08 = 0.53, just
// inside the frame's upper edge at 0.54. The mast is centred at 0.61 and the rotor at 0.70.
qv::GameObject& Propeller(qv::GameObject& parent, const char* name, const qv::MaterialPtr& material, float x) {
    const float top = LiveAdsBaseView::FaceHeight * 0.5f + 0.08f;
    Part(parent, "Mast", qv::MeshShapes::Cylinder(0.025f, 0.16f, kHub, 12), material, {x, top + 0.08f, 0});
    qv::GameObject& rotor = parent.CreateChild(name);
    rotor.SetLocalPosition({x, top + 0.17f, 0});
    Part(rotor, "Hub", qv::MeshShapes::Sphere(0.045f, kHub, 14, 10), material, {0, 0, 0});
    // Each box runs through the hub and sticks out on both sides, so two of them at right angles
    // look like four blades.
    for (float angle : {0.0f, 90.0f}) {
        qv::GameObject& blade = Part(rotor, "Blade", qv::MeshShapes::Box({0.26f, 0.018f, 0.05f}, kBlade), material, {0, 0, 0});
        blade.SetLocalEulerAngles({0, angle, 0});
    }
    return rotor;
}

// View must offer SetParts with the five parts in this order. The root is switched off before
// anything is added, so the board is not seen half built.
template <class View>
View& BuildBoard(qv::Scene& scene, qv::GameObject* parent, const char* name, qv::Vec4 frame) {
    qv::GameObject& root = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    root.SetActive(false);
    const auto material = Vinyl();
    const float w = LiveAdsBaseView::FaceWidth, h = LiveAdsBaseView::FaceHeight, rim = 0.09f;

    // Shown only once content has arrived: an empty frame in the sky would read as a bug.
    // The pop tweens scale the body, so the board's own scale stays the controller's.
    qv::GameObject& body = root.CreateChild("Body");
    qv::GameObject& border = body.CreateChild("Border");
    // Box sizes are half extents. The top bar is centred at 0.45 + 0.045 = 0.495 with a half
    // height of 0.045, so it spans 0.45 to 0.54 and meets the face's edge exactly. Top and bottom
    // are widened by the rim to cover the corners, while the sides keep the face's height.
    Part(border, "Top", qv::MeshShapes::Box({w * 0.5f + rim, rim * 0.5f, 0.05f}, frame), material, {0, h * 0.5f + rim * 0.5f, 0});
    Part(border, "Bottom", qv::MeshShapes::Box({w * 0.5f + rim, rim * 0.5f, 0.05f}, frame), material, {0, -h * 0.5f - rim * 0.5f, 0});
    Part(border, "Left", qv::MeshShapes::Box({rim * 0.5f, h * 0.5f, 0.05f}, frame), material, {-w * 0.5f - rim * 0.5f, 0, 0});
    Part(border, "Right", qv::MeshShapes::Box({rim * 0.5f, h * 0.5f, 0.05f}, frame), material, {w * 0.5f + rim * 0.5f, 0, 0});
    // Sits behind the face, which the view places at z = -0.06. The bars reach forward to -0.05,
    // so the face clears them by 0.01; a deeper frame would need the face moved too.
    Part(border, "Back", qv::MeshShapes::Box({w * 0.5f, h * 0.5f, 0.02f}, frame), material, {0, 0, 0.03f});
    // Round studs at the corners soften the frame into a toy.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            Part(border, "Stud", qv::MeshShapes::Sphere(rim * 0.85f, kHub, 16, 12), material,
                 {sx * (w * 0.5f + rim * 0.5f), sy * (h * 0.5f + rim * 0.5f), -0.02f});
    qv::GameObject& left = Propeller(border, "PropellerL", material, -w * 0.32f);
    qv::GameObject& right = Propeller(border, "PropellerR", material, w * 0.32f);

    // Starts from scale 0, which is why rewinding this tween leaves the body collapsed until the
    // next pop-in. Both tweens sit on the root and drive the same body, one from 0 to 1 and the
    // other back.
    auto& show = root.AddComponent<Zelmo::TweenScale>();
    show.SetTarget(body);
    show.SetValue({0, 1});
    show.SetTimings({0.45f, 0});
    show.SetEasing(Zelmo::EasingType::SlowBackOut);
    auto& hide = root.AddComponent<Zelmo::TweenScale>();
    hide.SetTarget(body);
    hide.SetValue({1, 0});
    hide.SetTimings({0.3f, 0});
    hide.SetEasing(Zelmo::EasingType::QuadIn);

    auto& view = root.AddComponent<View>();
    view.SetParts(&border, &left, &right, &show, &hide);
    return view;
}

}  // namespace

LiveAdsAdvertyView& BuildLiveAdsAdvertyView(qv::Scene& scene, qv::GameObject* parent) {
    return BuildBoard<LiveAdsAdvertyView>(scene, parent, "LiveAdsAdvertyBoard", kAdvertyFrame);
}

LiveAdsAnzuView& BuildLiveAdsAnzuView(qv::Scene& scene, qv::GameObject* parent) {
    return BuildBoard<LiveAdsAnzuView>(scene, parent, "LiveAdsAnzuBoard", kAnzuFrame);
}

LiveAdsGadsmeView& BuildLiveAdsGadsmeView(qv::Scene& scene, qv::GameObject* parent) {
    return BuildBoard<LiveAdsGadsmeView>(scene, parent, "LiveAdsGadsmeBoard", kGadsmeFrame);
}

// The template type of each entry must match the view its builder returns.
void RegisterLiveAdsTemplates(TemplateCatalog& catalog) {
    catalog.Add<LiveAdsAdvertyView>("LiveAdsAdvertyBoard", &BuildLiveAdsAdvertyView);
    catalog.Add<LiveAdsAnzuView>("LiveAdsAnzuBoard", &BuildLiveAdsAnzuView);
    catalog.Add<LiveAdsGadsmeView>("LiveAdsGadsmeBoard", &BuildLiveAdsGadsmeView);
}

}  // namespace Game
