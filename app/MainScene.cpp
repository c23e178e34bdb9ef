#include "app/MainScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Sun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayer.h"

namespace qv {

namespace {

/// The heads-up canvas: half width, half height, so a landscape window keeps its widgets apart instead of
/// scaling them by its width until they overlap; a portrait screen scales as by width.
GameObject& BuildCanvas(GameObject& root) {
    GameObject& canvasObject = root.CreateChild("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.SetLayer(ui::UiLayer::HeadsUp);
    canvas.SetMatch(0.5f);
    canvasObject.AddComponent<ui::RectTransform>();
    return canvasObject;
}

}  // namespace

GameObject& BuildMainScene(Scene& scene, MainSceneParts& parts) {
    GameObject& root = scene.CreateObject("Main");

    root.CreateChild("Environment").AddComponent<Environment>();

    GameObject& sunObject = root.CreateChild("Sun");
    sunObject.SetEulerAngles({52, 35, 0});
    auto& sun = sunObject.AddComponent<Sun>();
    sun.shadowDistance = 40;

    GameObject& cameraObject = root.CreateChild("Camera");
    cameraObject.SetPosition({0, 7.0f, -7.5f});
    cameraObject.LookAt({0, 0.8f, 8});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fovDegrees = 52;
    camera.nearClip = 0.5f;
    camera.farClip = 700;

    BuildCanvas(root);
    (void)parts;
    return root;
}

}  // namespace qv
