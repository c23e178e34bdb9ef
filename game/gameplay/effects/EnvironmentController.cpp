/*
 * Decides which look a level wears and puts it on the scene. On load, OnLoaded takes the sky and
 * road looks the level names, fills a missing one from ChoosePreset, or from the look already on,
 * and passes both to ApplyPreset. That merges them into one stored preset, hands it to the view,
 * tints road and arenas, and announces it so that others, such as the city tiles, can follow.
 * EnvironmentPresetChanged skips the choice and applies a regular preset by index.
 */
#include "game/gameplay/effects/EnvironmentController.h"

#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/preloader/Preloader.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/effects/EnvironmentLooks.h"

#include "engine/render/MeshRenderer.h"

#include <stdexcept>
#include <string>

namespace Game {

EnvironmentController::EnvironmentController(EnvironmentView& view, RoadStartSegmentView& roadStart, MainArenaView& mainArena,
                                             const Zelmo::ViewList<MiddleArenaView>& middleArenas, RoadView& road, GameModel& model,
                                             const EnvironmentSettings& settings, ILevelsService& levels)
    : _view(view), _roadStart(roadStart), _mainArena(mainArena), _middleArenas(middleArenas), _road(road), _model(model),
      _settings(settings), _levels(levels) {
    // The first level's look is on before the preloader's cover lifts.
    Preloader::Completed().AddListener({this, &EnvironmentController::OnLoaded});
    AddListener(LevelEvents::Loaded, {this, &EnvironmentController::OnLoaded});
    AddListener(GameEvents::EnvironmentPresetChanged, Zelmo::Callback<int32_t>{this, &EnvironmentController::OnPresetChanged});
}

// Picks the look by level type when the level doesn't name one. Null comes back for creative
// levels only, and OnLoaded then keeps the look already on.
const EnvironmentPreset* EnvironmentController::ChoosePreset() const {
    switch (_model.LevelType) {
    case LevelType::Bonus: return &_settings.BonusPreset;
    case LevelType::Boss: return &_settings.BossPreset;
    case LevelType::Creative: return nullptr;
    case LevelType::Gym: {
        // For a jumped level the number is already the index in its type's own list; otherwise the
        // levels service translates the sequence number into one.
        const int index = _model.IsJumpedLevel ? _model.LevelNumber() : _levels.GetLevelIndex(_model.LevelNumber(), LevelType::Gym);
        if (index >= 0 && static_cast<size_t>(index) < _settings.GymPresets.size()) return &_settings.GymPresets[static_cast<size_t>(index)];
        // A gym level past the end of the gym looks, or with a negative index, wears the boss
        // look.
        return &_settings.BossPreset;
    }
    default: {
        const int cycle = _levels.GetRegularLevelsCycle();
        const int total = _settings.TotalRegularPresets;
        // Checked before the arithmetic below: a cycle or total of 0 would divide by zero, and a
        // total above the number of presets could index past their end.
        if (cycle <= 0 || total <= 0 || static_cast<size_t>(total) > _settings.Presets.size())
            throw std::logic_error("EnvironmentSettings: TotalRegularPresets " + std::to_string(total) + " with " +
                                   std::to_string(_settings.Presets.size()) + " presets and a cycle of " + std::to_string(cycle));
        const int index = _model.IsJumpedLevel ? _model.LevelNumber() : _levels.GetLevelIndex(_model.LevelNumber(), LevelType::Regular);
        // Each look lasts for one cycle of regular levels, then the looks start over. With a cycle
        // of 5 and 3 looks, index 12 gives 2 and index 15 gives 0 again. A negative index counts
        // as 0.
        const int look = ((index < 0 ? 0 : index) / cycle) % total;
        return &_settings.Presets[static_cast<size_t>(look)];
    }
    }
}

// Null means the level names no look and leaves the choice to the caller; a name that matches
// nothing throws, with the level and field in the message.
const EnvironmentPreset* EnvironmentController::NamedLook(const std::string& name, const char* field) const {
    if (name.empty()) return nullptr;
    if (const EnvironmentPreset* look = FindLook(_settings, name)) return look;
    // Loading checks the names; a level built another way may still name a look that is gone.
    throw std::logic_error("level " + std::to_string(_model.LevelNumber()) + ": " + field + ": no environment look is named \"" +
                           name + "\"");
}

void EnvironmentController::OnLoaded() {
    // A level the developer panel jumped to (entry LevelNumber() of its type's own list) wears its own looks,
    // not those of the sequence's level of that number.
    const LevelData* jumped = _model.IsJumpedLevel ? _levels.FindLevelOfType(_model.LevelType, _model.LevelNumber()) : nullptr;
    // Also the fallback when the jumped level isn't found in its type's list.
    const LevelData& level = jumped ? *jumped : _levels.GetLevelData(_model.LevelNumber());
    const EnvironmentPreset* sky = NamedLook(level.SkyLook, "SkyLook");
    const EnvironmentPreset* road = NamedLook(level.RoadLook, "RoadLook");
    // ChoosePreset runs only if a look is missing, so a level naming both never depends on the
    // regular preset counts.
    if (!sky || !road) {
        const EnvironmentPreset* chosen = ChoosePreset();
        // A creative level keeps what it does not name from the level before.
        const EnvironmentPreset* kept = _view.Applied() ? &_applied : nullptr;
        if (!sky) sky = chosen ? chosen : kept;
        if (!road) road = chosen ? chosen : kept;
    }
    // Both are still null when a creative level names no look and none has been applied yet; the
    // scene then stays as it is and no event goes out.
    if (sky && road) ApplyPreset(*sky, *road);
}

void EnvironmentController::OnPresetChanged(int32_t index) {
    // The index comes with an event, so a bad one is logged and the current look stays.
    if (index < 0 || static_cast<size_t>(index) >= _settings.Presets.size()) {
        LogWarning("no environment preset " + std::to_string(index));
        return;
    }
    ApplyPreset(_settings.Presets[static_cast<size_t>(index)]);
}

// The road look gives just the road and arena materials; everything else, the city tint included,
// comes from the sky look.
void EnvironmentController::ApplyPreset(const EnvironmentPreset& sky, const EnvironmentPreset& roadLook) {
    // Copied first: either look may be the one applied last.
    EnvironmentPreset merged = sky;
    // Two different looks get a joint name, such as "Dawn + Dusk"; one look used for both keeps
    // its own.
    if (&sky != &roadLook && sky.Name != roadLook.Name) merged.Name = sky.Name + " + " + roadLook.Name;
    merged.RoadMaterial = roadLook.RoadMaterial;
    merged.ArenaMaterial = roadLook.ArenaMaterial;
    // From here on sky and roadLook may refer to the overwritten preset, so the code below reads
    // only the merged one.
    _applied = std::move(merged);
    const EnvironmentPreset& preset = _applied;
    _view.Apply(preset);
    // A tint in each renderer's own block: the materials stay shared and unchanged.
    const qv::Vec4 road = ParseColor(preset.RoadMaterial.Color), arena = ParseColor(preset.ArenaMaterial.ColorR);
    _road.DeckRenderer().Properties().SetColor("_Color", road);
    _road.RailsRenderer().Properties().SetColor("_Color", ParseColor(preset.RoadMaterial.RailColor));
    // The start segment and the arenas may have no renderer, and are then skipped.
    if (auto* start = _roadStart.MeshRenderer()) start->Properties().SetColor("_Color", road);
    if (auto* floor = _mainArena.MeshRenderer()) floor->Properties().SetColor("_Color", arena);
    for (auto* middle : _middleArenas)
        if (auto* floor = middle->MeshRenderer()) floor->Properties().SetColor("_Color", arena);
    // Sent last, once view and tints are in place. Listeners get a pointer to the stored preset,
    // whose contents change with the next look, so one that needs this look later must copy it.
    DispatchEvent(GameEvents::EnvironmentPresetApplied, &preset);
}

}  // namespace Game
