#pragma once
// Portrait makers of the monsters, placed in an authoring scene: D shows the next monster type, A the one
// before (types 1 to 31, in a cycle), Space saves the picture.
//
//     auto& maker = stage.World().CreateObject("Preview").AddComponent<MonsterPreviewMaker>();
//     maker.SetStage(&stage), maker.SetCamera(&camera), maker.SetSettings(&monsters);
//     // ... D, D, Space: "Resources/Monsters/Sprites/bird_preview.png" in the stage's data folder
//
// MonsterPreviewMaker stands three evolutions side by side (small left, large in the middle, medium right) as
// the monster's PreviewData2D places them; MonsterPreviewSmallMaker the large one alone, as SmallPreviewData
// places it. The poses hold still at the authored time into the idle clip.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/settings/MonsterPreviewData.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "tools/authoring/AuthoringStage.h"

#include <array>
#include <string>

namespace Game {
class MonsterEvolutionView;
}

namespace Game::Authoring {

/// Types the makers cycle through: the first 31 of the catalogue.
inline constexpr int kFirstPreviewType = 1;
inline constexpr int kLastPreviewType = 31;
/// The type after (step +1) or before (step -1) `type` in the cycle.
MonsterType StepPreviewType(MonsterType type, int step);

class MonsterPreviewMakerBase : public qv::Component {
public:
    void SetStage(AuthoringStage* stage) { _stage = stage; }
    void SetCamera(qv::Camera* camera) { _camera = camera; }
    void SetSettings(MonstersSettings* settings) { _settings = settings; }
    void SetType(MonsterType type);
    MonsterType Type() const { return _type; }
    /// Renders and writes the picture; returns its path.
    std::filesystem::path Save();

protected:
    void OnCreate() override;
    void Update() override;
    virtual void Build() = 0;
    virtual void Place() = 0;
    virtual std::string Folder() const = 0;
    /// One evolution's body under this object, idle and held still; returns it with its initial scale.
    MonsterEvolutionView& AddBody(MonsterSize size, float& initialScale);
    void ClearBodies();
    static void Pose(MonsterEvolutionView& body, const MonsterPreviewTransformData& slot, float scale, qv::Vec3 offset);

    AuthoringStage* _stage = nullptr;
    qv::Handle<qv::Camera> _camera;
    MonstersSettings* _settings = nullptr;
    MonsterType _type = MonsterType::Snake;
    std::vector<qv::Handle<qv::GameObject>> _bodies;
};

class MonsterPreviewMaker : public MonsterPreviewMakerBase {
public:
    const MonsterPreviewData& PreviewData() const { return _previewData; }

protected:
    void Build() override;
    void Place() override;
    std::string Folder() const override { return "Resources/Monsters/Sprites/"; }

private:
    MonsterPreviewData _previewData;
    std::array<MonsterEvolutionView*, 3> _views{};  // left, centre, right
    std::array<float, 3> _initialScales{1, 1, 1};
};

class MonsterPreviewSmallMaker : public MonsterPreviewMakerBase {
protected:
    void Build() override;
    void Place() override;
    std::string Folder() const override { return "Media/Textures/Canvas/Monsters/"; }

private:
    MonsterPreviewTransformData _previewData;
    MonsterEvolutionView* _view = nullptr;
    float _initialScale = 1;
};

}  // namespace Game::Authoring
