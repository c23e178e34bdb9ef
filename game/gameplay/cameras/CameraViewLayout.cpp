#include "game/gameplay/cameras/CameraViewLayout.h"

#include "engine/render/Camera.h"

#include <array>

namespace Game {

namespace {

/// One framing: where the camera sits and where it looks, both in the pointer's axes (metres; +z is the way
/// the hero runs), its field of view and its lag.
struct Framing {
    GameCameraType Type;
    qv::Vec3 Offset;
    qv::Vec3 LookAt;
    float Fov;
    /// Seconds of position lag; the flight follows a fast boss, so it lags least.
    float Damping;
};

// Vertical fields of view for a 9:16 screen: 52 degrees high is about 30 wide, so a framing that must hold
// a 6-unit track, or two teams three units either side, sits 12 to 20 units away.
constexpr std::array<Framing, 16> kFramings{{
    {GameCameraType::Idle, {0, 4.2f, -6.2f}, {0, 1.4f, 4.5f}, 52, 0.25f},
    {GameCameraType::Running, {0, 7.5f, -9}, {0, 0.5f, 7}, 55, 0.12f},
    {GameCameraType::Battle, {0, 9.5f, -10.5f}, {0, 0, 0.4f}, 52, 0.3f},
    {GameCameraType::PowerKick, {3.2f, 4.5f, -9}, {0, 1.6f, 1}, 50, 0.25f},
    {GameCameraType::Flying, {-5, 6.5f, -10.5f}, {0, 1, 5}, 55, 0.06f},
    {GameCameraType::Wall, {5, 2.8f, -6}, {0, 1.4f, 1.5f}, 50, 0.08f},
    {GameCameraType::Failed, {0, 10, -5}, {0, 0, 3}, 50, 0.5f},
    {GameCameraType::Chest, {0, 6, -10}, {0, 1, 3}, 50, 0.3f},
    {GameCameraType::ChestOpened, {2.5f, 3.5f, -6}, {0, 1.5f, 2}, 50, 0.3f},
    // The character close-ups keep the hero in the upper half, clear of the popup's grid below.
    {GameCameraType::Character, {0.4f, 1.3f, 5.2f}, {0, 0.15f, 0}, 45, 0.2f},
    {GameCameraType::CharacterTablet, {0.4f, 1.4f, 6.0f}, {0, 0.2f, 0}, 45, 0.2f},
    {GameCameraType::BigBoss, {0, 7, -11.5f}, {0, 2.8f, 3.5f}, 50, 0.3f},
    // The duel from the side, so that the beam runs across the picture from the companion to the boss.
    {GameCameraType::BigBossMiddle, {10, 6, -8.5f}, {0, 2.4f, -0.3f}, 56, 0.3f},
    {GameCameraType::BigBossFinish, {0, 6, -9}, {0, 2.5f, 4}, 52, 0.3f},
    {GameCameraType::MonstersUpgrade, {0, 5.5f, -8.5f}, {0, 1, -1.5f}, 48, 0.3f},
    {GameCameraType::GymBattle, {0, 11, -12.5f}, {0, 0, 1.5f}, 52, 0.3f},
}};

}  // namespace

CameraView& BuildCameraView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = scene.CreateObject("Cameras", parent);
    qv::GameObject& pointer = root.CreateChild("Pointer");

    qv::GameObject& cameraObject = root.CreateChild("MainCamera");
    auto& camera = cameraObject.AddComponent<qv::Camera>();
    camera.fovDegrees = kFramings[0].Fov;
    camera.nearClip = 0.3f;
    camera.farClip = 600;
    cameraObject.SetPosition(kFramings[0].Offset);
    cameraObject.LookAt(kFramings[0].LookAt);

    std::vector<qv::VirtualCamera*> cameras;
    for (const Framing& framing : kFramings) {
        const std::string name(qv::EnumName(framing.Type));
        qv::GameObject& target = pointer.CreateChild("LookAt" + name);
        target.SetLocalPosition(framing.LookAt);
        qv::GameObject& object = root.CreateChild("Camera" + name);
        object.SetPosition(framing.Offset);
        object.LookAt(framing.LookAt);
        auto& virtualCamera = object.AddComponent<qv::VirtualCamera>();
        virtualCamera.follow = &pointer;
        virtualCamera.followOffset = framing.Offset;
        virtualCamera.offsetInTargetSpace = true;
        virtualCamera.lookAt = &target;
        virtualCamera.fovDegrees = framing.Fov;
        virtualCamera.positionDamping = framing.Damping;
        virtualCamera.rotationDamping = framing.Damping * 0.5f;
        virtualCamera.priority = framing.Type == GameCameraType::Idle ? CameraView::kActivePriority : CameraView::kIdlePriority;
        cameras.push_back(&virtualCamera);
    }

    auto& view = root.AddComponent<CameraView>();
    view.SetParts(&pointer, &camera, std::move(cameras));
    return view;
}

}  // namespace Game
