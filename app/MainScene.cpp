/*
 * Builds the whole main scene in one pass under a single root: first the world, then the canvas
 * with its widgets and popups. Builders receive the root, the canvas's owner or the popups root as
 * parent, which decides where their views hang. Sizes and counts are read from the settings
 * container during the build, so the settings must be ready before the call. The developer tools
 * join only when the app reports that its console is available.
 */
#include "app/MainScene.h"

#include "app/GameSession.h"
#include "engine/assets/ModelLoader.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/devtools/DebugLayout.h"
#include "game/features/badges/BadgesLayout.h"
#include "game/features/bonus/BonusLayout.h"
#include "game/features/characters/CharactersLayout.h"
#include "game/features/chestroom/ChestRoomLayout.h"
#include "game/features/limitedoffer/LimitedOfferLayout.h"
#include "game/features/missions/MissionsLayout.h"
#include "game/features/monstersavatars/MonstersAvatarsLayout.h"
#include "game/features/skinshop/SkinShopLayout.h"
#include "game/features/skinteasing/SkinTeasingLayout.h"
#include "game/features/monstersoffer/MonstersOfferLayout.h"
#include "game/features/dailygifts/DailyGiftsLayout.h"
#include "game/features/tournament/TournamentLayout.h"
#include "game/features/onetimeoffer/OneTimeOfferLayout.h"
#include "game/features/words/WordsLayout.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/core/App.h"
#include "game/foundation/settings/EnvironmentSettings.h"
#include "game/foundation/settings/LevelsSettings.h"
#include "game/foundation/settings/BadgesSettings.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/settings/LimitedOfferSettings.h"
#include "game/foundation/settings/DailyGiftsSettings.h"
#include "game/foundation/settings/ChestRoomSettings.h"
#include "game/foundation/settings/MissionsSettings.h"
#include "game/foundation/settings/MonstersOfferSettings.h"
#include "game/foundation/settings/LevelsProgressSettings.h"
#include "game/foundation/settings/SettingsContainer.h"
#include "game/foundation/settings/SkinShopSettings.h"
#include "game/foundation/settings/TournamentSettings.h"
#include "game/services/nointernet/NoInternetPopupView.h"
#include "game/gameplay/bigboss/BigBossLayout.h"
#include "game/gameplay/bonus/ChestLayout.h"
#include "game/gameplay/cameras/CameraViewLayout.h"
#include "game/gameplay/effects/ConfettiView.h"
#include "game/gameplay/effects/EarthquakeController.h"
#include "game/gameplay/effects/EnvironmentView.h"
#include "game/gameplay/finale/BossLayout.h"
#include "game/gameplay/hero/HeroViewLayout.h"
#include "game/gameplay/effects/CityView.h"
#include "game/gameplay/level/LevelSceneLayout.h"
#include "game/ui/buttons/HeadsUpButtonsLayout.h"
#include "game/ui/buttons/UpgradeButtonLayout.h"
#include "game/ui/hud/LevelProgressLayout.h"
#include "game/ui/hud/HudLayout.h"
#include "game/ui/popups/AdLoaderPopupLayout.h"
#include "game/ui/popups/CanvasLayout.h"
#include "game/ui/popups/FailPopupLayout.h"
#include "game/ui/popups/MonstersPopupLayout.h"
#include "game/ui/popups/MonstersUpgradePopupLayout.h"
#include "game/ui/popups/RevivePopupLayout.h"
#include "game/ui/popups/SettingsPopupLayout.h"
#include "game/ui/loader/LoaderView.h"
#include "game/ui/popups/WinPopupLayout.h"
#include "game/ui/tutorial/FocusedTutorialView.h"
#include "game/ui/hud/SaveNoticeView.h"
#include "game/ui/tutorial/TutorialView.h"

#include <cctype>

namespace qv {

namespace {

/// The developer tools exist only in the builds that have them: a production scene holds none.
void BuildDeveloperTools(Scene& scene, GameObject& root, MainSceneParts& parts) {
    // Leaving before the settings are read spares a build without the console all the work below.
    if (!Game::App::IsConsoleAvailable()) return;
    auto& settings = parts.settings;
    Game::DebugPanelContent content;
    // One colour per environment preset, in preset order, converted from the text of the sky's top
    // colour.
    for (const Game::EnvironmentPreset& preset : settings.Get<Game::EnvironmentSettings>().Presets)
        content.SkyColors.push_back(Game::ColorOfText(preset.SkyMaterial.Top));
    const auto& levels = settings.Get<Game::LevelsSettings>();
    // The panel is given only how many levels there are of each kind, not the levels themselves.
    content.RegularLevels = static_cast<int>(levels.RegularLevels.size());
    content.CreativeLevels = static_cast<int>(levels.CreativeLevels.size());
    for (const Game::CharacterSkinData& character : settings.Get<Game::CharactersSettings>().Skins) {
        // Portrait names are derived, not stored: a skin whose Name() is "Knight" gives
        // "portrait_knight". Renaming a skin therefore changes the name passed to the panel.
        std::string portrait = "portrait_";
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold for non-ASCII text.
        for (char c : character.Name()) portrait += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        content.Characters.push_back(portrait);
    }
    Game::BuildDebugViews(scene, &root, Game::UiKit::Sprites(), parts.session.GetInput(), content, true,
                          Game::App::IsDevVersion());
    // Waits hidden: nothing opens it, and the mode of this run is fixed already.
    Game::BuildDevPopup(scene, &root, Game::UiKit::Sprites(), &parts.session.Preferences());
}

}  // namespace

// The order of the calls matters: the canvas must exist before anything is parented to its owner,
// and the popups root before the popups. Drawing within a canvas goes depth first, so moving a
// call that adds siblings can also change which one covers the other. The root is returned for the
// caller to complete.
GameObject& BuildMainScene(Scene& scene, MainSceneParts& parts) {
    GameObject& root = scene.CreateObject("Main");
    auto& settings = parts.settings;

    // The world: sky, light, camera rig, and the level with the hero and the finale's boss and walls.
    Game::BuildEnvironmentView(scene, &root);
    Game::BuildCityView(scene, &root);
    Game::BuildCameraView(scene, &root);
    Game::BuildEarthquakeSource(scene, &root);
    Game::BuildConfettiView(scene, &root);

    // The level, the boss and the chest all receive the caller's model cache, so their models go
    // through one place. The parts hold it by reference only, so it stays the caller's to keep
    // alive.
    Game::BuildLevelScene(scene, &root, parts.models);
    Game::BuildHeroView(scene, &root);
    Game::BuildBossView(scene, &root, settings.Get<Game::BossSettings>(), parts.models);
    Game::BuildWallsView(scene, &root);
    Game::BuildBigBossView(scene, &root);
    Game::BuildAttackEffectView(scene, &root);
    Game::BuildChestView(scene, &root, parts.models);

    // The interface: the canvas with its start tap, the heads-up widgets and the popups.
    // The one library the interface kit shares, so each sprite is loaded and uploaded once.
    ui::SpriteLibrary& sprites = Game::UiKit::Sprites();
    // The interface calls that follow take their parent from this view: its owner object for the
    // widgets, and the popups root obtained from it further down.
    Game::CanvasView& canvas = Game::BuildCanvasView(scene, &root);
    Game::BuildHudViews(scene, canvas.Owner());
    Game::BuildGrowthBarView(canvas.Owner());
    Game::BuildBigBossTextView(canvas.Owner());
    Game::BuildMonstersAvatarsViews(canvas.Owner());
    Game::BuildUpgradeButtonView(scene, &canvas.Owner(), sprites);
    // The bar's number of levels comes from the settings and is read here, while the scene is
    // being built.
    Game::BuildLevelViews(canvas.Owner(), sprites, settings.Get<Game::LevelsProgressSettings>().LevelsInBar);
    Game::BuildHeadsUpButtons(canvas.Owner(), sprites);
    Game::BuildTutorialView(canvas.Owner(), sprites);
    // Popups get a parent of their own, apart from the widgets placed directly under the canvas's
    // owner.
    GameObject* popups = Game::PopupsRoot(canvas);
    Game::BuildAdLoaderPopupView(scene, popups, sprites);
    Game::BuildFailPopupView(scene, popups, sprites);
    Game::BuildMonstersUpgradePopupView(scene, popups, sprites);
    Game::BuildRevivePopupView(scene, popups, sprites);
    Game::BuildWinPopupView(scene, popups, sprites);
    Game::BuildMonstersPopupView(scene, popups, sprites);
    Game::BuildMonsterUnlockPopupView(scene, popups, sprites);
    Game::BuildSettingsPopupView(scene, popups, sprites, parts.session.GetInput());
    Game::BuildNoInternetPopupView(scene, popups);
    // Some features need both parents: the canvas's owner and the popups root. The skin total is
    // passed as a plain number, so the builder does not depend on the characters settings type for
    // it.
    Game::BuildCharactersViews(scene, canvas.Owner(), popups, sprites, settings.Get<Game::CharactersSettings>().TotalSkins());
    Game::BuildMissionsViews(scene, canvas.Owner(), popups, sprites, settings.Get<Game::MissionsSettings>());
    Game::BuildChestRoomView(scene, popups, sprites, settings.Get<Game::ChestRoomSettings>());
    // The skin shop also takes the scene root, besides the two interface parents. The count covers
    // skins of type Hat alone, not the total given to the characters' views.
    Game::BuildSkinShopViews(scene, &root, canvas.Owner(), popups, sprites,
                             settings.Get<Game::SkinShopSettings>().SkinsCount(Game::SkinType::Hat));
    Game::BuildSkinTeasingViews(scene, &root, popups, sprites);
    Game::BuildBadgesViews(scene, root, canvas.Owner(), popups, sprites, settings.Get<Game::BadgesSettings>().TotalBadges());
    Game::BuildBonusPopupView(scene, popups, sprites);
    Game::BuildLimitedOfferPopupView(scene, popups, sprites, settings.Get<Game::LimitedOfferSettings>().HatsAmount);
    Game::BuildOneTimeOfferPopupView(scene, popups, sprites);
    Game::BuildMonstersOfferPopupView(scene, popups, sprites, settings.Get<Game::MonstersOfferSettings>().MonstersInOffer);
    Game::BuildDailyGiftsPopupView(scene, popups, sprites, settings.Get<Game::DailyGiftsSettings>().DaysForLargeGift);
    // These views hang from the root rather than the canvas, and may be absent altogether, so no
    // later call may count on them.
    BuildDeveloperTools(scene, root, parts);
    Game::BuildWordsViews(scene, canvas.Owner(), popups, sprites);
    Game::BuildTournamentViews(scene, canvas.Owner(), popups, sprites, settings.Get<Game::TournamentSettings>());
    // The buttons are passed by name, so the compiler cannot catch a renamed one; keep these
    // strings in step with the button objects. The call stands after the characters, missions,
    // skin shop and badges builders, and the order listed here differs from the order in which
    // those run.
    Game::BuildLeftColumn(canvas.Owner(), {"CharactersButton", "SkinShopButton", "BadgesButton", "MissionsButton"});
    // The focused tutorial, the loader and the save notice are built last, after the other widgets
    // and popups; keep that in mind when adding a new view at the end.
    Game::BuildFocusedTutorialView(scene, &canvas.Owner(), sprites);
    Game::BuildLoaderView(scene, &canvas.Owner(), sprites);
    Game::BuildSaveNoticeView(scene, &canvas.Owner(), sprites);
    return root;
}

}  // namespace qv
