#include "platform/LocalInWorldAds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "platform/ServiceOverlay.h"

namespace qv::platform {

LocalInWorldAds::LocalInWorldAds(World& world, ServiceLog& log, const BoardsConfig& config)
    : _world(world), _log(log), _config(config) {}

LocalInWorldAds::~LocalInWorldAds() {
    for (auto& routine : _routines) routine.Stop();
}

GameObject& LocalInWorldAds::CreateBoard(GameObject& parent, float width, float height,
                                         std::function<void()> delivered) {
    _log.Write("boards", "CreateBoard", Json(Json::ObjectType{{"width", Json(width)}, {"height", Json(height)}}));
    if (!_material) {
        auto material = std::make_shared<Material>();
        material->name = "services/board";
        material->texture = ServiceOverlay::LabelImage("AD BOARD - placeholder", 512, 288, 0x7A3D5CFFu);
        material->unlit = true;
        material->doubleSided = true;
        _material = std::move(material);
    }
    auto& board = parent.CreateChild("AdBoard");
    auto& renderer = board.AddComponent<MeshRenderer>(
        std::make_shared<const MeshData>(ServiceOverlay::Quad(width, height)), _material);
    renderer.SetCastsShadows(false);
    renderer.SetEnabled(false);
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    auto handle = _world.Routines().Start(Deliver(Handle<GameObject>(&board), std::move(delivered)), nullptr,
                                          "boards.deliver");
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
    return board;
}

Routine LocalInWorldAds::Deliver(Handle<GameObject> board, std::function<void()> delivered) {
    co_await NextTick();
    if (_config.deliverSeconds < 0) co_return;
    co_await RealSeconds(_config.deliverSeconds);
    if (!board || board->IsDestroyed()) co_return;
    if (auto* renderer = board->GetComponent<MeshRenderer>()) renderer->SetEnabled(true);
    _log.Write("boards", "ContentDelivered");
    if (delivered) delivered();
}

}  // namespace qv::platform
