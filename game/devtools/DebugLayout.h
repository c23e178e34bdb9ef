#pragma once
// Builds the developer tools' interface: the debug panel, the log console, the frame counter and the creative
// caption, each on a canvas of its own over the game's, and registers the panel's switch and slider templates.
//
//     DebugViews views = BuildDebugViews(scene, &root, sprites, parts);   // in the main scene, by the mode
//     RegisterDebugTemplates(catalog);                                     // "DebugSwitcher", "DebugSlider"
//
// The panel and the console start inactive; the creative caption starts hidden.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"

#include <string>
#include <vector>

namespace qv {
class Input;
class PreferencesStore;
}

namespace Game {

class CreativeTextView;
class DebugConsoleView;
class DevPopup;
class DebugPanelView;
class DebugSlider;
class FpsCounterView;
class Switcher;
class TemplateCatalog;
class SettingsContainer;

/// Interface layers of the tools: over every popup and the tutorial's focus, under the video wait and the
/// transition cover; the caption sits with the heads-up display.
struct DebugLayers {
    static constexpr int Panel = 1250;
    static constexpr int Console = 1260;
    static constexpr int FpsCounter = 1270;
    static constexpr int ModePopup = 1280;
    static constexpr int Caption = 210;
};

/// What the panel's rows show: a colour a sky preset, a caption a level button, a portrait a character.
struct DebugPanelContent {
    std::vector<qv::Vec4> SkyColors;
    int RegularLevels = 0;
    int CreativeLevels = 0;
    /// Portrait sprite names, in the characters' order.
    std::vector<std::string> Characters;
};

struct DebugViews {
    DebugConsoleView* Console = nullptr;
    DebugPanelView* Panel = nullptr;
    FpsCounterView* FpsCounter = nullptr;
    CreativeTextView* Caption = nullptr;
};

/// The console when `console`, the rest when `panel`; null views for what is not built.
DebugViews BuildDebugViews(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::Input& input,
                           const DebugPanelContent& content, bool console, bool panel);

DebugPanelView& BuildDebugPanelView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::Input& input,
                                    const DebugPanelContent& content);
DebugConsoleView& BuildDebugConsoleView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);
FpsCounterView& BuildFpsCounterView(qv::Scene& scene, qv::GameObject* parent);
CreativeTextView& BuildCreativeTextView(qv::Scene& scene, qv::GameObject* parent);

/// The mode choice of a test build, inactive; its clear-progress button empties `store`.
DevPopup& BuildDevPopup(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites, qv::PreferencesStore* store);

/// One switch row of the panel, off, with an empty label.
Switcher& BuildDebugSwitcher(qv::Scene& scene, qv::GameObject* parent);
/// A labelled slider row over 0..1.
DebugSlider& BuildDebugSlider(qv::Scene& scene, qv::GameObject* parent);
DebugSlider& BuildDebugSliderRow(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, const std::string& name,
                                 const std::string& label, qv::Vec2 position);

void RegisterDebugTemplates(TemplateCatalog& catalog);
/// Reads DebugSettings and CreativeTextSettings.
void ReadDebugSettings(SettingsContainer& settings);

/// "#rrggbb" as a colour; white for anything else.
qv::Vec4 ColorOfText(const std::string& text);

}  // namespace Game
