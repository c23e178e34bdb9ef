#pragma once
// One in-world network on this machine: faces are textured quads reading "<NETWORK> AD BOARD - placeholder",
// delivered `boards.deliverSeconds` after creation (never, when negative). Every call is logged under the
// service "boards" with the network's name.
//
// Lifetime: faces belong to their parents; the provider's routines stop on destruction.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "platform/InWorldAds.h"
#include "platform/ServiceLog.h"
#include "platform/ServicesConfig.h"

#include <string>
#include <vector>

namespace qv::platform {

class LocalInWorldAds final : public InWorldAds {
public:
    LocalInWorldAds(World& world, ServiceLog& log, const BoardsConfig& config, std::string network);
    ~LocalInWorldAds() override;
    LocalInWorldAds(const LocalInWorldAds&) = delete;
    LocalInWorldAds& operator=(const LocalInWorldAds&) = delete;

    GameObject& CreateBoard(GameObject& parent, float width, float height, std::function<void()> delivered) override;
    void SetCamera(Camera* camera) override;
    void SetMenuMode(bool on) override;
    bool IsMenuMode() const override { return _menuMode; }
    void AllowConsentDialog(bool allow) override;

    const std::string& Network() const { return _network; }
    Camera* GetCamera() const { return _camera.Get(); }
    bool IsConsentDialogAllowed() const { return _consentDialog; }

private:
    Routine Deliver(Handle<GameObject> board, std::function<void()> delivered);
    void Write(std::string_view call, Json arguments = Json::Object());

    World& _world;
    ServiceLog& _log;
    const BoardsConfig& _config;
    std::string _network;
    MaterialPtr _material;
    std::vector<RoutineHandle> _routines;
    Handle<Camera> _camera;
    bool _menuMode = false;
    bool _consentDialog = true;
};

}  // namespace qv::platform
