/*
 * Creates board faces with a placeholder picture and fills each from its own routine. CreateBoard
 * leaves the face hidden and starts Deliver, which waits, shows it and then tells the game. The
 * setters store their value and log it. Logging goes through Write, which adds the network's name
 * so that networks sharing a log can be told apart.
 */
#include "platform/LocalInWorldAds.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "platform/ServiceOverlay.h"

#include <cctype>

namespace qv::platform {

LocalInWorldAds::LocalInWorldAds(World& world, ServiceLog& log, const BoardsConfig& config, std::string network)
    : _world(world), _log(log), _config(config), _network(std::move(network)) {}

LocalInWorldAds::~LocalInWorldAds() {
    for (auto& routine : _routines) routine.Stop();
}

void LocalInWorldAds::Write(std::string_view call, Json arguments) {
    // The arguments must be a JSON object; the network is inserted in front so that it leads the
    // fields.
    arguments.AsObject().insert(arguments.AsObject().begin(), {"network", Json(_network)});
    _log.Write("boards", call, arguments);
}

GameObject& LocalInWorldAds::CreateBoard(GameObject& parent, float width, float height,
                                         std::function<void()> delivered) {
    Write("CreateBoard", Json(Json::ObjectType{{"width", Json(width)}, {"height", Json(height)}}));
    // Built for the first board and then shared by this network's later ones, so the label image
    // is made once.
    if (!_material) {
        std::string label = _network;
        // The cast through unsigned char matters because toupper is undefined for the negative
        // values a plain char can hold.
        for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto material = std::make_shared<Material>();
        material->name = "services/board";
        material->texture = ServiceOverlay::LabelImage(label + " AD BOARD - placeholder", 512, 288, 0x7A3D5CFFu);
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
    // The routine gets a handle rather than a reference, because the face may be destroyed during
    // the wait.
    auto handle = _world.Routines().Start(Deliver(Handle<GameObject>(&board), std::move(delivered)), nullptr,
                                          "boards.deliver");
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
    return board;
}

Routine LocalInWorldAds::Deliver(Handle<GameObject> board, std::function<void()> delivered) {
    co_await NextTick();
    // A negative deliverSeconds stands for content that never arrives: with -1 the routine ends
    // here, and the face stays hidden.
    if (_config.deliverSeconds < 0) co_return;
    co_await RealSeconds(_config.deliverSeconds);
    if (!board || board->IsDestroyed()) co_return;
    // Shown before the callback and the signal, so both find the face already visible.
    if (auto* renderer = board->GetComponent<MeshRenderer>()) renderer->SetEnabled(true);
    Write("ContentDelivered");
    if (delivered) delivered();
    onDelivered.Emit();
}

void LocalInWorldAds::SetCamera(Camera* camera) {
    _camera = camera;
    // A null camera has no owner to name, so an empty JSON value is logged instead.
    Write("SetCamera", Json(Json::ObjectType{{"camera", camera ? Json(camera->Owner().Name()) : Json()}}));
}

void LocalInWorldAds::SetMenuMode(bool on) {
    _menuMode = on;
    Write("SetMenuMode", Json(Json::ObjectType{{"on", Json(on)}}));
}

void LocalInWorldAds::AllowConsentDialog(bool allow) {
    _consentDialog = allow;
    Write("AllowConsentDialog", Json(Json::ObjectType{{"allow", Json(allow)}}));
}

}  // namespace qv::platform
