#pragma once
// Drives the debug panel: six switches (interface, the alternate creatures, aggressive enemies, the creative
// caption, render quality, shadows), the sky presets, the hero's speed, the eggs at the start, jumps to a
// regular or creative level, the worn character, the console, reset and close.
//
//     context.BindController<DebugPanelController>();   // development builds, with the panel's view
//     // the heads-up settings button (GameEvents::SettingsClicked) opens the panel
//
// A switch changes the game at once and restarts the level behind a flash. Its values live in memory: every
// start begins with the interface shown, the creatures as usual, quality and shadows on. The panel saves
// nothing itself; the character choice saves through the characters model.
#include "framework/core/Controller.h"
#include "game/devtools/CreativeTextSettings.h"
#include "game/devtools/CreativeTextView.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugPanelView.h"
#include "game/devtools/DebugSettings.h"
#include "game/features/characters/CharactersModel.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/services/vibration/IVibrationManager.h"

#include <string>
#include <vector>

namespace Game {

class Switcher;

class DebugPanelController : public Zelmo::Controller {
public:
    DebugPanelController(DebugPanelView& view, DebugConsoleView& console, DebugSettings& settings, CreativeTextView& caption,
                         CreativeTextSettings& captionSettings, GameModel& model, IVibrationManager& vibration,
                         CharactersModel& characters);

    struct SwitchRow {
        Switcher* Switch = nullptr;
        DebugVariable Variable = DebugVariable::Unknown;
    };
    /// The created switches in creation order.
    const std::vector<SwitchRow>& Switchers() const { return _switchers; }
    /// The sky preset last chosen on the panel, -1 while each level shows its own.
    int SkyPreset() const { return _skyPreset; }

    void OnSwitch(DebugVariable variable, bool value);

private:
    void CreateSwitch(const std::string& label, DebugVariable variable, bool initial);
    void OnSettingsClicked();
    void OnLevelLoaded();
    void OnSkyColor(int index);
    void OnHeroSpeed(float value);
    void OnBalls(float value);
    void OnRegularLevel(int index) { JumpTo(LevelType::Regular, index); }
    void OnCreativeLevel(int index) { JumpTo(LevelType::Creative, index); }
    void JumpTo(LevelType type, int index);
    void OnCharacter(int index) { _characters.SetActiveSkinIndex(index); }
    void OnText(std::string text);
    void OnConsole();
    void OnClose();
    void OnReset();
    void Haptic() { _vibration.PlayVibration(VibrationType::Medium); }
    void TintSky();

    DebugPanelView& _view;
    DebugConsoleView& _console;
    DebugSettings& _settings;
    CreativeTextView& _caption;
    CreativeTextSettings& _captionSettings;
    GameModel& _model;
    IVibrationManager& _vibration;
    CharactersModel& _characters;
    std::vector<SwitchRow> _switchers;
    int _skyPreset = -1;
};

}  // namespace Game
