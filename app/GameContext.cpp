/*
 * Wires the game together by filling the dependency container with services, scene views,
 * controllers, popups and features. OnStart binds the settings and starts Load, which waits for
 * the preloader, fetches the A/B values where the build uses them, writes the results into the
 * settings and then calls Initialize(). InstallBindings and the Bind methods it calls register
 * what the rest of the game asks for, and OnInitialized joins two parts that need finished
 * bindings. Factory lambdas run on request, so the order of lines matters above all where a method
 * calls GetInstance at once.
 */
#include "app/GameContext.h"

#include "app/PlayStateController.h"
#include "engine/assets/ModelLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameEnvironment.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TypeName.h"
#include "game/features/badges/BadgesFeature.h"
#include "game/features/bonus/BonusPopupFeature.h"
#include "game/features/characters/CharactersFeature.h"
#include "game/features/dailygifts/DailyGiftsFeature.h"
#include "game/features/limitedoffer/LimitedOfferFeature.h"
#include "game/features/monstersoffer/MonstersOfferFeature.h"
#include "game/features/onetimeoffer/OneTimeOfferFeature.h"
#include "game/features/skinshop/SkinShopFeature.h"
#include "game/features/monstersavatars/MonstersAvatarsFeature.h"
#include "game/features/skinteasing/SkinTeasingFeature.h"
#include "game/features/tournament/TournamentFeature.h"
#include "game/features/chestroom/ChestRoomFeature.h"
#include "game/features/missions/MissionsFeature.h"
#include "game/devtools/DebugFeature.h"
#include "game/features/words/WordsFeature.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/utilities/CanvasUtil.h"
#include "game/foundation/input/KeyboardController.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchController.h"
#include "game/foundation/utilities/TouchUtil.h"
#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/battle/MainArenaController.h"
#include "game/gameplay/effects/CityController.h"
#include "game/gameplay/effects/CityView.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/monsters/MonstersCatalogue.h"
#include "game/gameplay/track/FinishTrackViews.h"
#include "game/gameplay/track/RoadViews.h"
#include "game/ui/hud/CounterControllers.h"
#include "game/ui/hud/CounterViews.h"
#include "game/ui/hud/GemsBalanceController.h"
#include "game/ui/hud/GemsBalanceViews.h"
#include "game/ui/hud/HealthBarController.h"
#include "game/ui/hud/MultiplierCounterController.h"
#include "game/ui/hud/MultiplierCounterView.h"
#include "game/ui/hud/PowerBarController.h"
#include "game/ui/hud/PowerBarView.h"
#include "game/ui/hud/RewardsAnimationController.h"
#include "game/ui/hud/TransitionController.h"
#include "game/ui/hud/TransitionView.h"
#include "game/ui/buttons/HeadsUpButtonControllers.h"
#include "game/ui/buttons/HeadsUpButtonViews.h"
#include "game/ui/buttons/ILimitedOfferService.h"
#include "game/ui/buttons/UpgradeButtonController.h"
#include "game/ui/buttons/UpgradeButtonView.h"
#include "game/ui/hud/LevelNumberController.h"
#include "game/ui/hud/LevelNumberView.h"
#include "game/ui/hud/LevelsProgressController.h"
#include "game/ui/hud/LevelsProgressView.h"
#include "game/ui/tutorial/FocusedTutorialController.h"
#include "game/ui/hud/SaveNoticeController.h"
#include "game/ui/tutorial/FocusedTutorialView.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialView.h"
#include "game/gameplay/bigboss/AttackEffectView.h"
#include "game/gameplay/bigboss/BigBossView.h"
#include "game/gameplay/bigboss/GrowthBarView.h"
#include "game/gameplay/cameras/CameraController.h"
#include "game/gameplay/cameras/CameraView.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/collectables/CollectablesController.h"
#include "game/gameplay/collectables/CollectablesRootController.h"
#include "game/gameplay/effects/ConfettiController.h"
#include "game/gameplay/effects/EarthquakeController.h"
#include "game/gameplay/effects/EnvironmentController.h"
#include "game/gameplay/effects/FeedbackController.h"
#include "game/gameplay/effects/SoundController.h"
#include "game/gameplay/effects/SoundService.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/finale/BossView.h"
#include "game/gameplay/finale/WallView.h"
#include "game/gameplay/finale/OrbsController.h"
#include "game/gameplay/finale/SlowMoController.h"
#include "game/gameplay/finale/WallsView.h"
#include "game/gameplay/gates/ChargeableGatesController.h"
#include "game/gameplay/gates/ChargeableGatesRootController.h"
#include "game/gameplay/bonus/ChestView.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/ChestGatesController.h"
#include "game/gameplay/gates/IGemsAnchor.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/EvoGatesController.h"
#include "game/gameplay/gates/HealGateController.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"
#include "game/gameplay/gates/MonsterGatesController.h"
#include "game/gameplay/gates/ObjectsFactory.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroView.h"
#include "game/gameplay/hero/ThrowingController.h"
#include "game/gameplay/level/GameLoopController.h"
#include "game/gameplay/level/GameplayRootController.h"
#include "game/gameplay/level/LevelController.h"
#include "game/gameplay/level/LevelStateController.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/level/PlaceholderViews.h"
#include "game/gameplay/level/SunController.h"
#include "game/gameplay/level/SunView.h"
#include "game/gameplay/effects/ConfettiView.h"
#include "game/gameplay/effects/EnvironmentView.h"
#include "game/gameplay/monsters/MonsterBadController.h"
#include "game/gameplay/monsters/MonsterGoodController.h"
#include "game/gameplay/monsters/IMonsterHealthBars.h"
#include "game/gameplay/monsters/MonstersBindings.h"
#include "game/gameplay/monsters/MonstersController.h"
#include "game/gameplay/monsters/MonstersFactory.h"
#include "game/gameplay/obstacles/ObstacleView.h"
#include "game/gameplay/obstacles/ObstaclesController.h"
#include "game/services/audioads/AudioAdsFeature.h"
#include "game/services/iap/IAPService.h"
#include "game/services/iap/IIAPService.h"
#include "game/services/infra/InfraFeature.h"
#include "game/services/infra/PlatformBindings.h"
#include "game/services/liveads/LiveAdsFeature.h"
#include "game/services/nointernet/NoInternetFeature.h"
#include "game/services/rateus/RateUsFeature.h"
#include "game/services/vibration/VibrationFeature.h"
#include "game/ui/buttons/ButtonsFeedbackController.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "game/ui/buttons/ButtonsLayoutController.h"
#include "game/ui/buttons/ButtonsLayoutView.h"
#include "game/ui/loader/LoaderView.h"
#include "game/ui/popups/AdLoaderPopupController.h"
#include "game/ui/popups/AdLoaderPopupView.h"
#include "game/ui/popups/CanvasController.h"
#include "game/ui/popups/CanvasView.h"
#include "game/ui/popups/CustomPopupsController.h"
#include "game/ui/popups/FailPopupController.h"
#include "game/ui/popups/FailPopupView.h"
#include "game/ui/popups/MonsterPreviewController.h"
#include "game/ui/popups/MonsterPreviewModels.h"
#include "game/ui/popups/MonsterPreviewView.h"
#include "game/ui/popups/MonsterUnlockPopupController.h"
#include "game/ui/popups/MonsterUnlockPopupView.h"
#include "game/ui/popups/MonstersPopupController.h"
#include "game/ui/popups/MonstersPopupView.h"
#include "game/ui/popups/MonstersUpgradePopupController.h"
#include "game/ui/popups/MonstersUpgradePopupView.h"
#include "game/ui/popups/RevivePopupController.h"
#include "game/ui/popups/RevivePopupView.h"
#include "game/ui/popups/SettingsPopupController.h"
#include "game/ui/popups/SettingsPopupView.h"
#include "game/ui/popups/WinPopupController.h"
#include "game/ui/popups/WinPopupView.h"
#include "game/ui/sprites/LoadableSpritesController.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupsController.h"
#include "framework/popups/PopupsControllerData.h"
#include "game/foundation/abtest/ABTestService.h"
#include "game/foundation/core/App.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/preloader/Preloader.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/RewardsService.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/services/UpgradesService.h"
#include "game/foundation/settings/BonusPopupSettings.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/settings/ChestRoomSettings.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/settings/LiveAdsSettings.h"
#include "game/foundation/settings/TemplatesSettings.h"
#include "game/foundation/settings/TournamentSettings.h"
#include "game/foundation/settings/WordsSettings.h"
#include "game/foundation/storage/StorageUtil.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "platform/LocalServices.h"

namespace Game {

namespace {

/// The gameplay aims gems at the heads-up display's gems mark without knowing the display.
class GemsAnchorOnCanvas final : public IGemsAnchor {
public:
    // Kept as a handle rather than a bare pointer, so that the adapter can tell when the view is
    // gone.
    explicit GemsAnchorOnCanvas(GemsAnchorView& view) : _view(&view) {}
    // Gives the origin once the view is destroyed, so callers still get a point to aim at.
    qv::Vec3 Position() const override { return _view ? _view->Position() : qv::Vec3{0}; }

private:
    qv::Handle<GemsAnchorView> _view;
};

/// A monster's health bar is an interface widget that follows it: its controller is a child of the monster's.
class MonsterHealthBars final : public IMonsterHealthBars {
public:
    // Passes this monster's view and model as arguments, which ties the bar to one monster. Each
    // call makes another controller, so it relies on HealthBarController being bound with
    // AsMultiply in BindCanvas.
    void Attach(Zelmo::Controller& owner, IMonsterView& view, MonsterModel& model) override {
        owner.CreateController<HealthBarController>(Zelmo::Arguments{view, model});
    }
};

}  // namespace

// Automatic initialising is turned off because the settings must hold their final values first;
// Load calls Initialize() itself once they do.
GameContext::GameContext(Dependencies dependencies) : _dependencies(dependencies) { SetAutoInitialize(false); }

// Maps the remote number to a usable mode: 2 stays 2, while 4 and -1 become 0. The caller compares
// the result with its input to learn whether the value was refused.
int GameContext::LiveAdsModeOf(int inGameAds) {
    // Disabled 0, then the three in-world providers; anything else would enable boards with no template.
    return inGameAds >= 0 && inGameAds <= 3 ? inGameAds : 0;
}

void GameContext::OnStart() {
    // Comes before the routine starts, because later steps ask the container for settings:
    // BindServices for LevelsSettings, OnInitialized for TemplatesSettings.
    _dependencies.settings.BindTo(*this);
    Owner().StartRoutine(Load(this));
}

// Static, with the context passed in: the pointer is copied into the coroutine's frame and used
// after each wait, so the context must live until the routine ends. The routine is started on the
// context's own Owner().
qv::Routine GameContext::Load(GameContext* self) {
    co_await qv::Until(&Preloader::IsReady);
    auto& container = self->Container();
    // This group of bindings goes in ahead of Initialize(), because the A/B service is already put
    // to use further down in this routine.
    container.BindInstance(self->_dependencies.preferences);
    container.Bind<StorageUtil>();
    // Pre-production builds get the debug service. In the others the factory builds the service
    // over the remote configuration from the dependencies; it captures self, so it may run only
    // while the context is alive.
    if (App::IsPreProductionVersion())
        container.Bind<IABTestService, ABTestServiceDebug>();
    else
        container.Bind<IABTestService>(std::function<std::shared_ptr<IABTestService>()>(
            [self] { return std::make_shared<ABTestService>(&self->_dependencies.remoteConfig); }));
    App::ValidateFlags();

    // These values stand for development builds, which skip the service: no in-world advertising,
    // and a tournament without its cooldown. In other builds both are overwritten below.
    int inGameAds = 0;
    bool tournamentNoCooldown = true;
    if (!App::IsDevVersion()) {
        auto& ab = container.GetInstance<IABTestService>();
        // Awaited before the two reads below, so that they see the values the service has after
        // initialising.
        co_await ab.Initialize();
        inGameAds = ab.GetIntValue(ABVariables::InGameAds);
        tournamentNoCooldown = ab.GetBoolValue(ABVariables::TournamentNoCooldown);
    }
    self->ApplyRemoteValues(inGameAds, tournamentNoCooldown);
    self->Initialize();
}

// Writes into the shared settings objects, so whoever reads them afterwards sees the result. The
// two parameters decide the advertising mode and the tournament's cooldown; the other flags are
// set here on each start, over whatever the settings held before.
void GameContext::ApplyRemoteValues(int inGameAds, bool tournamentNoCooldown) {
    auto& settings = _dependencies.settings;
    auto& tournament = settings.Get<TournamentSettings>();
    tournament.IsEnabled = true;
    tournament.IsDebugMode = false;
    settings.Get<WordsSettings>().IsEnabled = true;
    const int mode = LiveAdsModeOf(inGameAds);
    // A difference means the value was refused: 7 gives mode 0 and this warning, while a plain 0
    // stays silent.
    if (mode != inGameAds)
        qv::Log::Warning("[GameContext] InGameAds {} is not a known mode: in-world advertising stays off", inGameAds);
    // The cast relies on LiveAdsModeOf having kept the number between 0 and 3.
    settings.Get<LiveAdsSettings>().Mode = static_cast<LiveAdsMode>(mode);
    settings.Get<CharactersSettings>().IsSuperHeroesEnabled = true;
    tournament.IsCooldownDisabled = tournamentNoCooldown;
    settings.Get<ChestRoomSettings>().IsInterstitialEnabled = App::IsAndroid;
    settings.Get<BonusPopupSettings>().IsAvailable = _dependencies.services.Device().IsAndroid();
}

void GameContext::InstallBindings() {
    // FindCamera throws if the hierarchy has no camera view with a camera, so a scene without one
    // stops here, before this method has bound anything.
    BindInstance(FindCamera());
    // Under the interface: a binding by run-time type would name the context class, which nobody asks for.
    BindInstance<Zelmo::IEventDispatcher, GameContext>(*this);
    // The dependencies already exist, so they are bound as instances and not created by the
    // container.
    BindInstance(_dependencies.environment);
    BindInstance(_dependencies.audio);
    BindInstance(_dependencies.input);
    BindInstance(_dependencies.models);
    Game::BindPlatformServices(*this, _dependencies.services);
    Bind<GameModel>();
    Bind<MonstersStateModel>();
    // Asks for GameModel at once, so its Bind has to stand above. PlayerStateData and GameModel
    // then name one object, and a change made through either is seen through the other.
    BindInstance<PlayerStateData, GameModel>(GetInstance<GameModel>());
    // The store is always there: purchases go through its local sheet.
    Bind<IIAPService, IAPService>();

    // What these methods ask for at once has to be bound already, such as the settings in
    // BindServices. What their lambdas ask for may be bound later, as those run on request.
    BindServices();
    BindCanvas();
    BindGameplay();
    BindPopups();
    BindFeatures();
    Bind<PlayStateController>();  // a service: the playtest asks it for the state
    // Mouse and keyboard controllers are bound in editor runs alone, whereas BindGameplay binds
    // TouchController for all runs.
    if (App::IsEditor()) {
        BindController<MouseController>();
        BindController<KeyboardController>();
    }
}

void GameContext::OnInitialized() {
    // The middle arenas are level views of the level flow: their pool joins the object factory here, where
    // both are known.
    auto& templates = GetInstance<TemplatesSettings>();
    // With no template set, no arena pool is registered and the factory stays as it is. The list
    // is handed over by address, so the factory works on the container's own MiddleArenaView list
    // and not on a copy; that list has to live as long as the factory uses it.
    if (templates.ArenaViewTemplate)
        GetInstance<ObjectsFactory>().RegisterFactory(templates.ArenaViewTemplate, ObjectsFactory::Layer::Arenas,
                                                      &GetInstance<Zelmo::ViewList<MiddleArenaView>>(), LevelObjectType::Arena);
}

void GameContext::BindServices() {
    // The choice is made once, while binding: changing the setting afterwards does not swap the
    // service.
    if (GetInstance<LevelsSettings>().IsAdvancedLevelsLoop)
        Bind<ILevelsService, AdvancedLevelsService>();
    else
        Bind<ILevelsService, DefaultLevelsService>();
    // The canvas is searched for when CanvasUtil is requested, not while binding, so a missing
    // canvas shows up at that moment, as the logic_error from FindCanvas.
    Container().Bind<CanvasUtil>(std::function<std::shared_ptr<CanvasUtil>()>([this] {
        auto& canvas = FindCanvas();
        // Precondition: the object with the canvas carries a RectTransform as well, since the
        // result is dereferenced here.
        return std::make_shared<CanvasUtil>(canvas, *canvas.Owner().GetComponent<qv::ui::RectTransform>(),
                                            FindCamera());
    }));
    Bind<MonstersFactory>();
    Bind<ILevelMonstersCatalogue, MonstersCatalogue>();
    Bind<MonstersService>();
    Bind<MultiplierService>();
    // The container keeps this one factory. The interface binding below hands out a shared_ptr
    // that points at it but owns nothing (the aliasing constructor with an empty owner), so
    // releasing that pointer never deletes the factory, and both names reach the same object.
    Bind<ObjectsFactory>();
    // The level loader knows the factory by its interface; the factory itself is made on first use.
    Container().Bind<ILevelObjectsFactory>(std::function<std::shared_ptr<ILevelObjectsFactory>()>(
        [this] { return std::shared_ptr<ILevelObjectsFactory>(std::shared_ptr<void>(), &GetInstance<ObjectsFactory>()); }));
    Bind<RoadService>();
    Bind<SoundService>();
    // Made by a factory lambda because one argument is a plain flag, read from App when TouchUtil
    // is built, and not something bound in the container.
    Container().Bind<TouchUtil>(std::function<std::shared_ptr<TouchUtil>()>(
        [this] { return std::make_shared<TouchUtil>(_dependencies.input, App::IsEditor()); }));
    Bind<IRewardsService, RewardsService>();
    Bind<UpgradesService>();
}

void GameContext::BindCanvas() {
    // The canvas's views come first and their controllers further down. A new widget usually needs
    // a line in both groups: its view, taken from the scene, and the controller that drives it.
    BindFromHierarchy<BallsCounterView>();
    BindFromHierarchy<CountersLayoutView>();
    BindFromHierarchy<EnergyCounterView>();
    BindFromHierarchy<FocusedTutorialView>();
    BindFromHierarchy<GemsAnchorView>();
    Container().Bind<IGemsAnchor>(std::function<std::shared_ptr<IGemsAnchor>()>(
        [this] { return std::make_shared<GemsAnchorOnCanvas>(GetInstance<GemsAnchorView>()); }));
    BindFromHierarchy<GemsBalanceView>();
    BindFromHierarchy<GemsCounterView>();
    BindFromHierarchy<KeysCounterView>();
    BindFromHierarchy<LevelNumberView>();
    BindFromHierarchy<LevelsProgressView>();
    // Bound under the name HidableObject, so a request for that type yields the loader's view.
    BindFromHierarchy<HidableObject, LoaderView>();
    BindFromHierarchy<MonsterPreviewView>();
    BindFromHierarchy<MonstersButtonView>();
    BindFromHierarchy<NoAdsButtonView>();
    BindFromHierarchy<MultiplierCounterView>();
    BindFromHierarchy<PowerBarView>();
    BindFromHierarchy<RestartButtonView>();
    BindFromHierarchy<RewardsAnimationView>();
    BindFromHierarchy<SaveNoticeView>();
    BindFromHierarchy<SettingsButtonView>();
    BindFromHierarchy<TransitionView>();
    BindFromHierarchy<TutorialView>();
    BindFromHierarchy<UpgradeButtonView>();
    // These two kinds can stand on the canvas several times, so they are bound as lists; a single
    // binding would stand for just one of them.
    BindListFromHierarchy<ButtonsLayoutView>();
    BindListFromHierarchy<SimpleButton>();
    BindController<BallsCounterController>();
    BindController<ButtonsFeedbackController>();
    BindController<ButtonsLayoutController>();
    BindController<CanvasController>();
    BindController<CountersLayoutController>();
    BindController<EnergyCounterController>();
    BindController<FocusedTutorialController>();
    BindController<GemsBalanceController>();
    BindController<GemsCounterController>();
    // AsMultiply permits many instances, which the health bars need: MonsterHealthBars::Attach
    // creates one on each call. The controllers around it are bound without it, as one of each is
    // enough.
    BindController<HealthBarController>().AsMultiply();
    Bind<IMonsterHealthBars, MonsterHealthBars>();
    BindController<KeysCounterController>();
    BindController<LevelNumberController>();
    BindController<LevelsProgressController>();
    BindController<LoadableSpritesController>();
    BindController<MonstersButtonController>();
    BindController<MonsterPreviewController>();
    BindController<MultiplierCounterController>();
    BindController<NoAdsButtonController>();
    BindController<PowerBarController>();
    BindController<RestartButtonController>();
    BindController<RewardsAnimationController>();
    BindController<SaveNoticeController>();
    BindController<SettingsButtonController>();
    BindController<TransitionController>();
    BindController<TutorialController>();
    BindController<UpgradeButtonController>();
    // Bound for repeated creation like the health bar, so more than one button can have such a
    // controller at a time.
    BindController<CtaButtonController>().AsMultiply();
    Bind<LoadableSpriteViewsList>();
}

void GameContext::BindGameplay() {
    // Views that the level scene holds once. Kinds that come in numbers, such as gems, gates and
    // obstacles, are bound as lists further down.
    BindFromHierarchy<AttackEffectView>();
    BindFromHierarchy<BigBossTextView>();
    BindFromHierarchy<BigBossView>();
    BindFromHierarchy<BossView>();
    BindFromHierarchy<CameraView>();
    BindFromHierarchy<CanvasView>();
    BindFromHierarchy<ConfettiView>();
    BindFromHierarchy<qv::CameraImpulseSource>();
    BindFromHierarchy<ChestView>();
    BindFromHierarchy<CityView>();
    BindFromHierarchy<EnvironmentView>();
    BindFromHierarchy<FinishTrackView>();
    BindFromHierarchy<GrowthBarView>();
    BindFromHierarchy<HeroView>();
    BindFromHierarchy<LevelView>();
    BindFromHierarchy<MainArenaView>();
    BindFromHierarchy<RoadStartSegmentView>();
    BindFromHierarchy<RoadView>();
    BindFromHierarchy<SunView>();
    BindFromHierarchy<WallsView>();
    // These two may be absent from the scene. An object with the component is then created in
    // their place, so that asking for one still works.
    SafeBindFromHierarchy<SkinPlaceholderView>();
    SafeBindFromHierarchy<LetterPlaceholderView>();
    // The lists start with no entries and are filled while the game runs; OnInitialized arranges
    // this for MiddleArenaView through ObjectsFactory. Controllers can take a list from the
    // beginning and still see views that join it later.
    BindEmptyList<BallView>();
    BindEmptyList<ChestGateView>();
    BindEmptyList<DowngraderView>();
    BindEmptyList<EnergyView>();
    BindEmptyList<EvoGateView>();
    BindEmptyList<HealGateView>();
    BindEmptyList<MonsterGateView>();
    BindEmptyList<MiddleArenaView>();
    BindEmptyList<GemView>();
    BindEmptyList<KeyView>();
    BindEmptyList<ObstacleView>();
    BindEmptyList<UpgraderView>();
    BindEmptyList<HealSphereView>();

    // The level-type sets: each of their classes is bound here, created only by the gameplay root.
    _controllerSets = GameplayControllerSets(MonstersAvatarsFeature::RootEntry());
    // The sets are stored in the member before this call, because the same object is bound on the
    // next line and read later; a local would be gone when this method returns.
    _controllerSets.BindControllers(*this);
    BindInstance(_controllerSets);

    // The root controller is bound once and the one below it with AsMultiply, so that several can
    // exist side by side. The chargeable gates follow the same pattern.
    BindController<CollectablesRootController>();
    BindController<CollectablesController>().AsMultiply();
    BindController<ChargeableGatesRootController>();
    BindController<ChargeableGatesController>().AsMultiply();
    BindController<ChestGatesController>();
    BindController<CameraController>();
    BindController<ConfettiController>();
    BindController<CityController>();
    BindController<CustomPopupsController>();
    BindController<EarthquakeController>();
    BindController<EnvironmentController>();
    BindController<EvoGatesController>();
    BindController<FeedbackController>();
    BindController<GameLoopController>();
    BindController<GameplayRootController>();
    BindController<HealGateController>();
    BindController<HeroController>();
    BindController<LevelController>();
    BindController<LevelStateController>();
    BindController<MainArenaController>();
    // Takes the context itself and adds the monsters' controllers to it, so look there and not in
    // this list when one of them has to change.
    BindMonsterControllers(*this);
    BindController<MonsterGatesController>();
    BindController<ObstaclesController>();
    BindController<OrbsController>();
    BindController<SlowMoController>();
    BindController<SoundController>();
    BindController<SunController>();
    BindController<TouchController>();
    BindController<ThrowingController>();
}

void GameContext::BindPopups() {
    // Has to stand before the RegisterPopup calls, as each of them asks for this object at once.
    Bind<Zelmo::PopupsControllerData>();
    Bind<Zelmo::IPopupsManager, Zelmo::PopupsController>();
    // Each view in this group has its controller registered below. A new popup needs a view here,
    // a name in PopupType and a RegisterPopup line.
    BindFromHierarchy<AdLoaderPopupView>();
    BindFromHierarchy<FailPopupView>();
    BindFromHierarchy<MonsterUnlockPopupView>();
    BindFromHierarchy<MonstersPopupView>();
    BindFromHierarchy<MonstersUpgradePopupView>();
    BindFromHierarchy<RevivePopupView>();
    BindFromHierarchy<SettingsPopupView>();
    BindFromHierarchy<WinPopupView>();
    Bind<IMonsterPreviewModels, MonsterPreviewModels>();
    RegisterPopup<AdLoaderPopupController>(PopupType::AdLoader);
    RegisterPopup<FailPopupController>(PopupType::Fail);
    RegisterPopup<MonstersPopupController>(PopupType::Monsters);
    RegisterPopup<MonstersUpgradePopupController>(PopupType::MonstersUpgrade);
    RegisterPopup<MonsterUnlockPopupController>(PopupType::MonsterUnlock);
    RegisterPopup<RevivePopupController>(PopupType::Revive);
    RegisterPopup<SettingsPopupController>(PopupType::Settings);
    RegisterPopup<WinPopupController>(PopupType::Win);
}

// The fallback at the end has to stay behind the last BindFeature. Placed earlier, it would find
// no ILimitedOfferService yet and bind NoLimitedOffer, even though a feature further down might
// still bind the real one.
void GameContext::BindFeatures() {
    // Bound ahead of the features, so that the container already has it when they add their own
    // bindings.
    BindInstance(_featureServices);
    BindFeature<CharactersFeature>();
    BindFeature<ChestRoomFeature>();
    BindFeature<DailyGiftsFeature>();
    BindFeature<DebugFeature>();
    BindFeature<BadgesFeature>();
    BindFeature<BonusPopupFeature>();
    BindFeature<LiveAdsFeature>();
    BindFeature<InfraFeature>();
    BindFeature<LimitedOfferFeature>();
    BindFeature<MonstersAvatarsFeature>();
    BindFeature<MissionsFeature>();
    BindFeature<MonstersOfferFeature>();
    BindFeature<NoInternetFeature>();
    BindFeature<OneTimeOfferFeature>();
    BindFeature<AudioAdsFeature>();
    BindFeature<RateUsFeature>();
    BindFeature<SkinShopFeature>();
    BindFeature<SkinTeasingFeature>();
    BindFeature<TournamentFeature>();
    BindFeature<VibrationFeature>();
    BindFeature<WordsFeature>();
    // The no-advertisements button asks the limited offer; with no feature binding one, there is no offer.
    if (!Container().HasBinding<ILimitedOfferService>()) Bind<ILimitedOfferService, NoLimitedOffer>();
}

template <class T>
void GameContext::RegisterPopup(std::string_view name) {
    // NonLazy has the controller created without waiting for a first request, as popups are opened
    // by name and nothing else need ask for the type.
    BindController<T>().NonLazy();
    // Needs PopupsControllerData to be bound already. The name is copied into a string, so the
    // registry does not depend on the storage behind the string_view.
    GetInstance<Zelmo::PopupsControllerData>().RegisterPopup<T>(std::string(name));
}

// Looks for T under the context's object, inactive objects included, and otherwise adds a child
// named after the type that carries the component. An instance is bound either way, so a later
// request does not fail for want of one. A view made here has no content from the scene, and code
// using it has to cope with that.
template <class T>
void GameContext::SafeBindFromHierarchy() {
    T* found = Owner().GetComponentInChildren<T>(true);
    if (!found) found = &Owner().CreateChild(Zelmo::ShortTypeName<T>()).template AddComponent<T>();
    BindInstance(*found);
}

// Two cases end in the same error: no CameraView, or a view whose camera is not set. Each call
// searches the hierarchy afresh, once from InstallBindings and again when CanvasUtil is built, so
// the camera view has to be in place at both moments.
qv::Camera& GameContext::FindCamera() {
    auto* view = Owner().GetComponentInChildren<CameraView>(true);
    if (!view || !view->Camera()) throw std::logic_error("Can't find component Game::CameraView in hierarchy.");
    return *view->Camera();
}

// The Canvas has to sit on the same object as the CanvasView, since only that object is asked for
// it. If either is missing the method throws, so callers can use the reference without a check.
qv::ui::Canvas& GameContext::FindCanvas() {
    auto* view = Owner().GetComponentInChildren<CanvasView>(true);
    auto* canvas = view ? view->Owner().GetComponent<qv::ui::Canvas>() : nullptr;
    if (!canvas) throw std::logic_error("Can't find component qv::ui::Canvas in hierarchy.");
    return *canvas;
}

}  // namespace Game
