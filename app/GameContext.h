#pragma once
// The root context of the main scene: it composes the whole game. At start it binds the settings, waits
// for the preloader, reads the remote A/B values, writes the few settings they decide and runs the
// framework's initialisation, whose bind lists below register the models, services, views, controllers,
// popups and features in a fixed order: that order is the order of construction and of event delivery.
//
//     auto& context = root.AddComponent<Game::GameContext>(GameContext::Dependencies{settings, store, ...});
//     // it starts itself on its first tick; everything the game does happens in what it bound
//
// Lifetime: the settings container, the preferences store and the outside services outlive the scene.
#include "engine/preferences/PreferencesStore.h"
#include "engine/routines/Routine.h"
#include "framework/core/ContextBase.h"
#include "game/foundation/abtest/RemoteConfigInitializer.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "game/gameplay/level/LevelControllerSets.h"

#include <functional>

#include <memory>

namespace qv {
class Audio;
class Camera;
class Input;
class ModelCache;
struct GameEnvironment;
namespace ui {
class Canvas;
}
}  // namespace qv
namespace qv::platform {
class LocalServices;
}

namespace Game {

class GameContext : public Zelmo::ContextBase {
public:
    struct Dependencies {
        SettingsContainer& settings;
        qv::PreferencesStore& preferences;
        qv::platform::LocalServices& services;
        RemoteConfigInitializer& remoteConfig;
        qv::GameEnvironment& environment;
        qv::Audio& audio;
        qv::Input& input;
        qv::ModelCache& models;
    };

    explicit GameContext(Dependencies dependencies);

    /// `LiveAdsSettings.Mode` from the remote `InGameAds` value: a value outside the enumeration means off.
    static int LiveAdsModeOf(int inGameAds);

protected:
    void OnStart() override;
    void InstallBindings() override;
    void OnInitialized() override;

private:
    static qv::Routine Load(GameContext* self);
    void ApplyRemoteValues(int inGameAds, bool tournamentNoCooldown);
    void BindServices();
    void BindCanvas();
    void BindGameplay();
    void BindPopups();
    void BindFeatures();

    template <class T>
    void RegisterPopup(std::string_view name);
    template <class T>
    void SafeBindFromHierarchy();

    qv::ui::Canvas& FindCanvas();
    qv::Camera& FindCamera();

    Dependencies _dependencies;
    LevelControllerSets _controllerSets;
    BaseFeatureService::List _featureServices;  // each feature's service adds itself
};

}  // namespace Game
