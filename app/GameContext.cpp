#include "app/GameContext.h"

#include "app/PlayStateController.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupsController.h"
#include "framework/popups/PopupsControllerData.h"
#include "game/foundation/abtest/ABModel.h"
#include "game/foundation/abtest/ABTestService.h"
#include "game/foundation/core/App.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/RewardsService.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "platform/LocalServices.h"

namespace Game {

GameContext::GameContext(Dependencies dependencies) : _dependencies(dependencies) { SetAutoInitialize(false); }

int GameContext::LiveAdsModeOf(int inGameAds) {
    // Disabled 0, then the three in-world providers; anything else would enable boards with no template.
    return inGameAds >= 0 && inGameAds <= 3 ? inGameAds : 0;
}

void GameContext::OnStart() {
    _dependencies.settings.BindTo(*this);
    Owner().StartRoutine(Load(this));
}

qv::Routine GameContext::Load(GameContext* self) {
    auto& container = self->Container();
    // The developer's A/B values are saved: the store comes before the service that reads them.
    container.BindInstance(self->_dependencies.preferences);
    container.Bind<StorageUtil>();
    container.Bind<ABModel>();
    if (App::IsPreProductionVersion())
        container.Bind<IABTestService, ABTestServiceDebug>();
    else
        container.Bind<IABTestService>(std::function<std::shared_ptr<IABTestService>()>(
            [self] { return std::make_shared<ABTestService>(&self->_dependencies.remoteConfig); }));
    App::ValidateFlags();

    int inGameAds = 0;
    bool tournamentNoCooldown = true;
    if (!App::IsDevVersion()) {
        auto& ab = container.GetInstance<IABTestService>();
        co_await ab.Initialize();
        inGameAds = ab.GetIntValue(ABVariables::InGameAds);
        tournamentNoCooldown = ab.GetBoolValue(ABVariables::TournamentNoCooldown);
    }
    self->ApplyRemoteValues(inGameAds, tournamentNoCooldown);
    self->Initialize();
}

void GameContext::ApplyRemoteValues(int inGameAds, bool tournamentNoCooldown) {
    if (LiveAdsModeOf(inGameAds) != inGameAds)
        qv::Log::Warning("[GameContext] InGameAds {} is not a known mode: in-world advertising stays off", inGameAds);
    (void)tournamentNoCooldown;
}

void GameContext::InstallBindings() {
    BindInstance(static_cast<Zelmo::IEventDispatcher&>(*this));
    BindInstance(_dependencies.services);
    Bind<GameModel>();
    Bind<MonstersStateModel>();
    BindInstance<PlayerStateData, GameModel>(GetInstance<GameModel>());

    BindServices();
    BindCanvas();
    BindGameplay();
    BindPopups();
    BindFeatures();
    BindController<PlayStateController>();
}

void GameContext::BindServices() {
    if (GetInstance<LevelsSettings>().IsAdvancedLevelsLoop)
        Bind<ILevelsService, AdvancedLevelsService>();
    else
        Bind<ILevelsService, DefaultLevelsService>();
    Bind<MonstersService>();
    Bind<MultiplierService>();
    Bind<RoadService>();
    Bind<IRewardsService, RewardsService>();
    Bind<UpgradesService>();
}

void GameContext::BindCanvas() {}

void GameContext::BindGameplay() {}

void GameContext::BindPopups() {
    Bind<Zelmo::PopupsControllerData>();
    Bind<Zelmo::IPopupsManager, Zelmo::PopupsController>();
}

void GameContext::BindFeatures() { BindInstance(_featureServices); }

}  // namespace Game
